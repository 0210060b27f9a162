#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/mission/event_trigger.h"

namespace Brisel1 {

/// What a tap on a thing of the scene needs, gives and changes, all told by the template.
class OperationBase : public Component {
 public:
  std::string m_Condition;      ///< a flag without which an `OperationItem` fails the mission
  std::string m_OperationName;  ///< the flag that it sets; also that fail's key
  std::string m_NeedSelectItemName;
  std::string m_FailedTopTextId;  ///< the hint when that item is not selected
  std::vector<std::string> m_GetItemNames, m_DeleteItemNames;

  // How the scene changes on completion.
  std::vector<Ref<Image>> m_RayCastFalseImages, m_RayCastTrueImages;
  std::vector<Ref<Image>> m_HideImages, m_ShowImages;            ///< by a fade
  std::vector<Ref<Image>> m_InVisiableImages, m_VisiableImages;  ///< at once
  std::vector<Ref<Node>> m_ActiveTrue, m_ActiveFalse;
  EventTrigger m_EventTriggerComplete;

  virtual void Init() {}
  virtual void CompleteTween();
  /// The same end state, without the fades and the event.
  virtual void Complete();
  /// Undoes what completion did to the images.
  virtual void FlipTween();

 protected:
  bool HasNeededItem() const;
  /// The same, but shows the hint when the answer is no.
  bool AcceptTap() const;
  void ExchangeItems() const;
  /// Sets the flag and empties the bag's selection.
  void MarkDone() const;

 private:
  void SwitchImages(bool done) const;
  void SwitchObjects() const;
};

// Plain holders, for templates.
struct ChapterOperationDatas {
  std::vector<Ref<OperationBase>> m_ChapterOperationDatas;
};
struct TransformRotate {
  Ref<Image> m_RotateImages;
  Vec3 m_Rotate;
};

}  // namespace Brisel1
