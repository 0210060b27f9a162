/*
 * Keeps no scroll offset of its own: Offset reads it back from the content's placement, and
 * SetOffset shifts the content by the difference, clamped to 0 through Range. Drag, wheel,
 * ScrollTo and the glide all move through SetOffset. During a drag LateUpdate measures the speed;
 * afterwards it lets the content glide on until it is slow or meets an end.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/declare.h"

namespace engine {

COMPONENT(ScrollView, Component) { FIELDS(content, horizontal, wheelStep); }

namespace {

constexpr float kFriction = 3;        // the glide slows by a factor of e this often a second
constexpr float kRestingSpeed = 15;   // canvas units a second
constexpr float kSpeedTracking = 20;  // how quickly the measured speed follows the pointer's
constexpr float kNegligible = 0.01f;  // rounding must not keep a still list moving

}  // namespace

ScrollView::Span ScrollView::SpanOf(const Node& part) const {
  // Composed from the local placements, so that it holds while a pop-up grows from nothing.
  Transform toWindow;
  for (const Node* step = &part; step && step != &node(); step = step->parent()) {
    toWindow = Transform::From(step->LocalPosition(), step->rotation, step->scale) * toWindow;
  }
  const Rect box = toWindow.Bounds(part.LocalRect());
  const Vec2 corner = node().LocalRect().At({0, 1});
  // At({0, 1}) is the upper left corner and At({1, 0}) the lower right; Along turns y over, so a
  // vertical span grows downwards.
  return {Along(box.At({0, 1}) - corner), Along(box.At({1, 0}) - corner)};
}

float ScrollView::WindowLength() const { return std::abs(Along(node().LocalRect().Size())); }

float ScrollView::Range() const {
  const Span span = SpanOf(*content);
  return std::max(0.0f, span.end - span.start - WindowLength());
}

float ScrollView::Offset() const { return -SpanOf(*content).start; }

void ScrollView::SetOffset(float offset) {
  const float change = std::clamp(offset, 0.0f, Range()) - Offset();
  if (std::abs(change) > kNegligible) content->position += horizontal ? Vec2{-change, 0} : Vec2{0, change};
}

float ScrollView::NormalizedPosition() const {
  const float range = Range();
  return range > 0 ? std::clamp(Offset() / range, 0.0f, 1.0f) : 0;
}

void ScrollView::SetNormalizedPosition(float position) {
  StopMovement();
  SetOffset(position * Range());
}

void ScrollView::ScrollTo(const Node& child) {
  StopMovement();
  const Span span = SpanOf(child);
  // With a window of 300, a child at 350 to 450 gives min(350, 150), so its end meets the window's
  // end; one at -40 to 60 gives -40, and one in full view gives 0.
  SetOffset(Offset() + std::min(span.start, std::max(0.0f, span.end - WindowLength())));
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  StopMovement();
  dragging_ = true;
  lastOffset_ = Offset();
  grip_ = lastOffset_ + Along(node().WorldToLocal(event.position));
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float offset = grip_ - Along(node().WorldToLocal(event.position));
  if (dragging_ && std::isfinite(offset)) SetOffset(offset);
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
  StopMovement();
  SetOffset(Offset() + ((horizontal ? event.delta.x : 0) - event.delta.y) * wheelStep);
}

void ScrollView::LateUpdate() {
  if (!content) return;
  const float delta = Time::RealDelta();
  if (dragging_ && delta > 0) {
    // Measured from the clamped offset, so pulling against an end counts as no movement. The cap
    // at 1 matters in frames longer than 0.05 s, where the blend would overshoot.
    velocity_ = Lerp(velocity_, (Offset() - lastOffset_) / delta, std::min(1.0f, kSpeedTracking * delta));
    lastOffset_ = Offset();
    return;
  }
  // This runs even at rest, which brings the content back into range after a change of size. The
  // unclamped value is kept to tell below that an end was passed.
  const float offset = Offset() + velocity_ * delta;
  SetOffset(offset);
  velocity_ *= std::exp(-kFriction * delta);
  if (std::abs(velocity_) < kRestingSpeed || offset < 0 || offset > Range()) StopMovement();
}

void ScrollView::OnDisable() {
  dragging_ = false;
  StopMovement();
}

}  // namespace engine
