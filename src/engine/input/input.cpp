/*
 * Runs a frame's events through one pointer state machine and hands typed input to the focused
 * component. A press records the node that each kind of handler would get; later moves and the
 * release go to those recorded nodes, whatever lies under the pointer by then. Crossing the drag
 * threshold ends the press and rules out the click. The queries search the list that `Dispatch`
 * stored last.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/base/run_local.h"
#include "engine/input/deliver.h"
#include "engine/input/focus.h"

namespace engine::Input {
namespace {

using Kind = InputEvent::Kind;

constexpr float kDragThreshold = 10;  // pixels

/// Turns the pointer's raw events into presses, clicks and drags.
class Pointer {
 public:
  Vec2 position() const { return position_; }

  void Handle(const InputEvent& event, bool onGui) {
    switch (event.kind) {
      case Kind::PointerDown:
        // Ends a gesture still open from an earlier press, at the old position and without a
        // click.
        Release(false);
        position_ = event.position;
        if (!onGui) Press();
        break;
      case Kind::PointerMove: MoveTo(event.position); break;
      case Kind::PointerUp:
        MoveTo(event.position);
        // Over the GUI a press or drag still gets its end; only the click is withheld.
        Release(!onGui);
        break;
      case Kind::Wheel:
        MoveTo(event.position);
        if (onGui) break;
        Deliver(FindHandler<WheelHandler>(TopHit()), &WheelHandler::OnWheel,
                {position_, event.wheel, position_});
        break;
      case Kind::Background: Release(false); break;
      default: break;
    }
  }

 private:
  struct Gesture {
    Vec2 start;
    Ref<Node> pressed, clicked, dragged;
    bool dragging = false;
  };

  Node* TopHit() const {
    const std::vector<Node*> hits = HitTest(position_);
    return hits.empty() ? nullptr : hits.front();
  }

  void Press() {
    Focusable* focused = Focusable::Focused();
    if (focused && FindHandler<Focusable>(TopHit()) != &focused->node()) Guarded([&] { focused->Unfocus(); });
    // Losing focus runs component code that may change the scene, so the hit is looked up afresh.
    Node* hit = TopHit();
    gesture_ = {position_, FindHandler<PressHandler>(hit), FindHandler<ClickHandler>(hit),
                FindHandler<DragHandler>(hit)};
    Deliver(gesture_->pressed, &PressHandler::OnPointerDown, {position_, {}, position_});
  }

  void MoveTo(Vec2 to) {
    Vec2 delta = to - std::exchange(position_, to);
    if (!gesture_ || !gesture_->dragged || delta == Vec2{}) return;
    const Vec2 start = gesture_->start;
    if (!gesture_->dragging) {
      // The first drag event covers the whole way from the press. After a press at (100, 100), a
      // move to (106, 100) sends nothing; one to (112, 100) then sends `OnBeginDrag` at (100, 100)
      // and `OnDrag` with a delta of (12, 0).
      delta = to - start;
      if (delta.Length() < kDragThreshold) return;
      gesture_->dragging = true;
      // Emptying `pressed` keeps `Release` from sending a second `OnPointerUp`.
      Deliver(std::exchange(gesture_->pressed, nullptr), &PressHandler::OnPointerUp, {to, delta, start});
      Deliver(gesture_->dragged, &DragHandler::OnBeginDrag, {start, {}, start});
    }
    Deliver(gesture_->dragged, &DragHandler::OnDrag, {to, delta, start});
  }

  void Release(bool mayClick) {
    // The gesture is closed before its handlers run, so a further release finds nothing to end.
    const std::optional<Gesture> gesture = std::exchange(gesture_, std::nullopt);
    if (!gesture) return;
    const PointerEvent event{position_, {}, gesture->start};
    Deliver(gesture->pressed, &PressHandler::OnPointerUp, event);
    if (gesture->dragging) {
      Deliver(gesture->dragged, &DragHandler::OnEndDrag, event);
    } else if (mayClick && gesture->clicked == FindHandler<ClickHandler>(TopHit())) {
      Deliver(gesture->clicked, &ClickHandler::OnPointerClick, event);
    }
  }

  Vec2 position_;
  std::optional<Gesture> gesture_;
};

struct FrameEvents : std::vector<InputEvent> {};

bool Happened(Kind kind, Key key = Key::None) {
  return std::ranges::any_of(Events(),
                             [=](const InputEvent& event) { return event.kind == kind && event.key == key; });
}

}  // namespace

Vec2 PointerPosition() { return RunLocal<Pointer>().position(); }
bool PointerPressed() { return Happened(Kind::PointerDown); }
bool PointerReleased() { return Happened(Kind::PointerUp); }
bool KeyPressed(Key key) { return Happened(Kind::KeyDown, key); }
const std::vector<InputEvent>& Events() { return RunLocal<FrameEvents>(); }

void Dispatch(const std::vector<InputEvent>& events, bool pointerIsOnGui) {
  // Stored before any handler runs, so handlers can already query the whole frame.
  RunLocal<FrameEvents>().assign(events.begin(), events.end());
  for (const InputEvent& event : events) {
    RunLocal<Pointer>().Handle(event, pointerIsOnGui);
    const bool typed =
        event.kind == Kind::KeyDown || event.kind == Kind::Text || event.kind == Kind::Composition;
    // Asked anew for each event: a press that moves the focus also redirects the text that follows
    // it in the same frame.
    if (Focusable* focused = Focusable::Focused(); focused && typed)
      Guarded([&] { focused->OnKeyboard(event); });
  }
}

}  // namespace engine::Input
