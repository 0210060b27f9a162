#pragma once

#include "engine/input/pointer.h"

namespace engine {

/// Slides its child `content` along one axis by drag and wheel, and never past the content's ends. The node
/// is the window: give it a `Clip`.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  Ref<Node> content;
  bool horizontal = false;
  float wheelStep = 90;  ///< canvas units a notch

  /// 0 with the content's top (or left) showing, 1 with its far end. 0 when all of it fits.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// Scrolls just far enough to show a node of the content.
  void ScrollTo(const Node& child);
  /// Ends the glide that follows a drag.
  void StopMovement() { velocity_ = 0; }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;
  void LateUpdate() override;
  void OnDisable() override;

 private:
  /// A stretch of the axis, measured from the window's top (or left) edge.
  struct Span {
    float start, end;
  };
  Span SpanOf(const Node& part) const;
  float Along(Vec2 vector) const { return horizontal ? vector.x : -vector.y; }
  float WindowLength() const;
  float Range() const;
  float Offset() const;
  void SetOffset(float offset);

  bool dragging_ = false;
  float grip_ = 0;  ///< the point of the content that the pointer holds
  float lastOffset_ = 0;
  float velocity_ = 0;
};

}  // namespace engine
