#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/input/pointer.h"
#include "engine/ui/circular_hole.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace Brisel1 {

/// The tutorial's overlay: it darkens the screen and lets one tap or drag through a hole.
class Guide : public Component, public ClickHandler, public DragHandler {
 public:
  enum class Type { Click, Drag };

  Ref<Text> m_GuideText;
  Ref<Node> m_FingerTrans;
  /// The hole, in the overlay's space.
  Vec2 m_TargetPos{65, 0};
  float m_TargetRadius = 100;
  std::string m_OperationName;  ///< of the step under way

  void Init();
  /// Starts a step. `Pos` is the rightmost point of its hole.
  void InitClick(Vec2 Pos, float Radius, std::string OperationName, Action FinishCallBack, Type GuideType,
                 std::string GuideText);
  /// Whether a point of the screen lies in the hole.
  bool ChargeEventIn(Vec2 Pos) const;
  void Complete();
  /// Ends the step without its callback.
  void Cancel();

  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  /// What the pointer would have hit without the overlay; null outside the hole or in a step of another type.
  Node* Beneath(const PointerEvent& event, Type type) const;
  bool PassClickEvent(const PointerEvent& event) const;

  Ref<CircularHole> m_Material;
  Ref<Image> m_FingerImage;
  Action m_FinishCallBack;
  Type m_GuideType = Type::Click;
  Ref<ScrollView> m_Scroll;
};

}  // namespace Brisel1
