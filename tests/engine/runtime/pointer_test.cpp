/*
 * Taps and drags over overlapping buttons and checks who gets the click. Each button appends its
 * name to `clicks`, so the string tells both who was hit and in what order. Buttons are placed in
 * the middle of the screen, where most of the gestures start.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace engine {
namespace {

struct Dragged : Component, DragHandler {
  Vec2 moved;
  int ends = 0;
  // Starts afresh with every drag, so `moved` holds the latest one alone.
  void OnBeginDrag(const PointerEvent&) override { moved = {}; }
  void OnDrag(const PointerEvent& event) override { moved += event.delta; }
  void OnEndDrag(const PointerEvent&) override { ++ends; }
};

class PointerTest : public AppTest {
 protected:
  static Node& NewCanvas() { return Node::Create("Canvas").AddComponent<Canvas>().node(); }

  Node& AddButton(const std::string& name, Node& parent) {
    Node& node = Node::Create(name, &parent);
    node.size = {200, 200};
    node.AddComponent<Image>().hitTarget = true;
    node.AddComponent<Button>().onClick.AddListener([this, name] { clicks += name; });
    return node;
  }

  const Vec2 middle = host.screenSize / 2;
  Node& canvas = NewCanvas();
  std::string clicks;
};

TEST_F(PointerTest, TheTopmostThingThatCanBeHitTakesTheClick) {
  Node& upperCanvas = NewCanvas();
  upperCanvas.GetComponent<Canvas>()->order = 1;
  AddButton("d", upperCanvas);
  AddButton("a", canvas);
  Node& b = AddButton("b", canvas);
  Node& c = AddButton("c", b);

  Tap(middle);
  upperCanvas.GetComponent<Canvas>()->takesInput = false;
  Tap(middle);
  c.GetComponent<Button>()->SetEnabled(false);  // its parent's button answers for it
  Tap(middle);
  // The group speaks for b and for c beneath it, so the tap falls through to a, which was added
  // before them.
  b.AddComponent<CanvasGroup>().blocksHits = false;
  Tap(middle);
  EXPECT_EQ(clicks, "dcba");
}

TEST_F(PointerTest, WhatIsClippedAwayOrScaledToNothingIsNotHit) {
  Node& window = Node::Create("Window", &canvas);
  window.size = {50, 50};
  window.AddComponent<Clip>();
  AddButton("a", window);
  // Lies over a, but with a scale of zero it has no area to hit.
  AddButton("b", canvas).scale = {};
  // Within a's width of 200 but outside the window of 50 that clips it.
  Tap(middle + Vec2{80, 0});
  Tap(middle);
  EXPECT_EQ(clicks, "a");
}

TEST_F(PointerTest, ADragOrAReleaseElsewhereIsNoClick) {
  AddButton("a", canvas);
  Drag(middle, middle + Vec2{300, 0});
  const auto& dragged = canvas.AddComponent<Dragged>();
  // Ends over the button it began on. Still no click, because the canvas above it in the tree now
  // takes drags.
  Drag(middle, middle + Vec2{60, 0});
  EXPECT_EQ(clicks, "");
  EXPECT_EQ(dragged.moved, (Vec2{60, 0}));

  Drag(middle, middle + Vec2{4, 0});  // a shaky finger
  EXPECT_EQ(clicks, "a");
  // The small movement stayed below what counts as a drag, so the count is still that of the drag
  // before.
  EXPECT_EQ(dragged.ends, 1);
}

}  // namespace
}  // namespace engine
