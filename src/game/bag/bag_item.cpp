/*
 * Shows one bag slot and passes taps on it to the bag. Init must run first, since marking needs
 * the outline that it looks up; Clear unmarks the slot and frees it for the next Refresh.
 */
#include "game/bag/bag_item.h"

#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/sound/sound_manager.h"

namespace Brisel1 {

COMPONENT(BagItem, Component) {
  FIELDS(m_Trigger, m_Icon, Highlight);
  HANDLERS(Btn_ItemClick);
}

void BagItem::Init(Window_Bag& bag) {
  m_Bag = &bag;
  m_OutLine = m_Icon->node().GetComponent<Outline>();
}

void BagItem::Refresh(ItemInfo info) {
  // The sprite is read before info is moved from.
  m_Icon->sprite = info.m_Sprite;
  m_Info = std::move(info);
  SetLanded(true);
  SetActive(true);
}

void BagItem::Clear() {
  ++tenancy_;
  m_Info.reset();
  m_Icon->sprite = nullptr;
  UnSelect();
  SetActive(false);
}

void BagItem::SetLanded(bool landed) {
  m_Icon->SetEnabled(landed);
  m_Trigger->SetEnabled(landed);
}

void BagItem::Mark(bool selected) {
  m_OutLine->SetEnabled(selected);
  Highlight->SetActive(selected);
  m_Icon->node().scale = Vec2{1, 1} * (selected ? 1.25f : 1);
}

void BagItem::Btn_ItemClick() {
  Play(effect_button);
  m_Bag->SelectItem(*this);
}

}  // namespace Brisel1
