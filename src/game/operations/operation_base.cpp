/*
 * Holds what the kinds of operation share: the item check, the exchange of items, the flag and the
 * scene changes. Subclasses call AcceptTap or HasNeededItem on a tap, and CompleteTween when the
 * operation is done. Complete reaches the same image and object state at once, and FlipTween turns
 * the images back.
 */
#include "game/operations/operation_base.h"

#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/data/game_data_manager.h"
#include "game/ui/extension.h"
#include "game/ui/ui_root.h"

namespace Brisel1 {

COMPONENT(OperationBase, Component) {
  FIELDS(m_Condition, m_OperationName, m_RayCastFalseImages, m_RayCastTrueImages, m_HideImages, m_ShowImages,
         m_InVisiableImages, m_VisiableImages, m_ActiveTrue, m_ActiveFalse, m_EventTriggerComplete);
  NAMES_OF("item", m_NeedSelectItemName, m_GetItemNames, m_DeleteItemNames);
  NAMES_OF("text", m_FailedTopTextId);
  HANDLERS(CompleteTween, Complete, FlipTween);
}
RECORD(ChapterOperationDatas) { FIELDS(m_ChapterOperationDatas); }
RECORD(TransformRotate) { FIELDS(m_RotateImages, m_Rotate); }

void OperationBase::CompleteTween() {
  for (const Ref<Image>& image : m_HideImages) Hide(image);
  for (const Ref<Image>& image : m_ShowImages) {
    // A shown image may start inactive, so it is activated before its fade.
    image->SetActive(true);
    Show(image);
  }
  SwitchImages(true);
  SwitchObjects();
  m_EventTriggerComplete.Invoke();
}

void OperationBase::Complete() {
  for (const Ref<Image>& image : m_HideImages) InVisiable(image);
  for (const Ref<Image>& image : m_ShowImages) {
    image->SetActive(true);
    Visiable(image);
  }
  SwitchImages(true);
  SwitchObjects();
}

// Objects in m_ActiveTrue and m_ActiveFalse keep their completed state, and no event is raised.
void OperationBase::FlipTween() {
  for (const Ref<Image>& image : m_HideImages) Show(image);
  for (const Ref<Image>& image : m_ShowImages) Hide(image);
  SwitchImages(false);
}

// With done true, m_RayCastTrueImages take taps and m_RayCastFalseImages stop taking them; false
// swaps the two. Until the first call the template's own settings hold.
void OperationBase::SwitchImages(bool done) const {
  for (const Ref<Image>& image : m_VisiableImages) done ? Visiable(image) : InVisiable(image);
  for (const Ref<Image>& image : m_InVisiableImages) done ? InVisiable(image) : Visiable(image);
  for (const Ref<Image>& image : m_RayCastTrueImages) image->hitTarget = done;
  for (const Ref<Image>& image : m_RayCastFalseImages) image->hitTarget = !done;
}

void OperationBase::SwitchObjects() const {
  for (const Ref<Node>& object : m_ActiveTrue) object->SetActive(true);
  // Runs second, so a node in both lists ends inactive.
  for (const Ref<Node>& object : m_ActiveFalse) object->SetActive(false);
}

bool OperationBase::HasNeededItem() const {
  // An empty name means that no item is needed.
  return m_NeedSelectItemName.empty() || Bag().IsSelect(m_NeedSelectItemName);
}

bool OperationBase::AcceptTap() const {
  if (HasNeededItem()) return true;
  if (!m_FailedTopTextId.empty()) UIRoot::Instance().ShowTop(m_FailedTopTextId);
  return false;
}

void OperationBase::ExchangeItems() const {
  for (const std::string& name : m_GetItemNames) Bag().GetItem(GameDataManager::GetItemInfo(name), true);
  for (const std::string& name : m_DeleteItemNames) Bag().DeleteItem(name);
}

// Must follow the item check, which reads the selection that this clears. An empty m_OperationName
// sets no flag, but the selection is cleared all the same.
void OperationBase::MarkDone() const {
  if (!m_OperationName.empty()) GameDataManager::SetOperation(m_OperationName);
  Bag().UnSelect();
}

}  // namespace Brisel1
