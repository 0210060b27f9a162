/*
 * Scrolls a window over larger content by drag, wheel and direct calls, and checks where the
 * content comes to rest. Input is given in pixels while content positions are in units, so a drag
 * of 80 pixels moves the content by 40.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace engine {
namespace {

/// A window of 200 x 200 over content of 1000 x 1000, at two pixels a unit.
class ScrollViewTest : public AppTest {
 protected:
  ScrollViewTest() {
    canvas.AddComponent<Canvas>().referenceResolution = {360, 640};
    window.size = {200, 200};
    window.AddComponent<Image>().hitTarget = true;
    content.size = {1000, 1000};
    // With pivot and anchors at the top left, position zero shows the top of the content. A larger
    // y scrolls down, as far as 1000 - 200 = 800.
    content.pivot = content.anchorMin = content.anchorMax = {0, 1};
    view.content = content;
    Frames();
  }

  void Wheel(float notches) {
    host.Post({InputEvent::Kind::Wheel, middle, {0, notches}});
    Frames();
  }

  const Vec2 middle{360, 640};
  Node& canvas = Node::Create("Canvas");
  Node& window = Node::Create("Window", &canvas);
  Node& content = Node::Create("Content", &window);
  ScrollView& view = window.AddComponent<ScrollView>();
};

TEST_F(ScrollViewTest, FollowsADragAndGlidesToRest) {
  Drag(middle, middle + Vec2{50, 80});
  const float released = content.position.y;
  EXPECT_GE(released, 40);
  Wait(3s);
  const Vec2 resting = content.position;
  // The drag also went 50 pixels sideways, which must not count while horizontal is left unset.
  EXPECT_EQ(resting.x, 0);
  EXPECT_GT(resting.y, released + 50);
  EXPECT_LT(resting.y, 800);
  Wait(1s);
  EXPECT_EQ(content.position, resting);
}

TEST_F(ScrollViewTest, APointerThatRestsLeavesNoGlide) {
  view.horizontal = true;
  host.Post({InputEvent::Kind::PointerDown, middle});
  host.Post({InputEvent::Kind::PointerMove, middle - Vec2{120, 0}});
  // The rest before the release lets the speed die away, so only the drag itself remains: 120
  // pixels are 60 units.
  Wait(0.5s);
  host.Post({InputEvent::Kind::PointerUp, middle - Vec2{120, 0}});
  Wait(1s);
  EXPECT_EQ(content.position, (Vec2{-60, 0}));
}

TEST_F(ScrollViewTest, NeverPassesTheEnds) {
  Wheel(-2);
  // Two notches give 180, or 90 each, so a hundred would overshoot and must stop at 800.
  EXPECT_EQ(content.position.y, 180);
  Wheel(-100);
  EXPECT_EQ(content.position.y, 800);
  EXPECT_EQ(view.NormalizedPosition(), 1);

  // A position set from outside is pulled back into range by the next frames.
  content.position.y = -310;
  Frames();
  EXPECT_EQ(content.position.y, 0);

  // Content shorter than the window has no way to scroll, and its normalized position is then 0.
  content.size.y = 150;
  Wheel(-1);
  EXPECT_EQ(content.position.y, 0);
  EXPECT_EQ(view.NormalizedPosition(), 0);
}

TEST_F(ScrollViewTest, ScrollsNoFurtherThanNeededEvenWhileItsPopUpHasNoSize) {
  // At scale zero every world size is zero, so ScrollTo has to measure in local units.
  window.scale = {0, 0};
  Node& entry = Node::Create("Entry", &content);
  entry.size = {100, 50};  // from 475 to 525 below the top
  view.ScrollTo(entry);
  // The entry ends at 525, so 525 - 200 = 325 just shows it. From 400 it is already in view and
  // nothing moves; from 800 the view goes back to its top at 475.
  EXPECT_EQ(content.position.y, 325);
  view.SetNormalizedPosition(0.5f);
  view.ScrollTo(entry);
  EXPECT_EQ(content.position.y, 400);
  view.SetNormalizedPosition(1);
  view.ScrollTo(entry);
  EXPECT_EQ(content.position.y, 475);
}

}  // namespace
}  // namespace engine
