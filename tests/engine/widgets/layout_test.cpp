/*
 * Checks how rows, columns, grids and ratio fitters place and size the children of one 400 x 200
 * panel. Layout happens either when frames run or at once through Arrange, and the tests use both
 * ways. Expected numbers are in the panel's own units, measured from its pivot.
 */
#include "engine/ui/layout.h"

#include "engine/ui/aspect_ratio_fitter.h"
#include "support/app_test.h"

namespace engine {
namespace {

class LayoutTest : public AppTest {
 protected:
  LayoutTest() { panel.size = {400, 200}; }

  Node& Child(Vec2 size) {
    Node& child = Node::Create("Child", &panel);
    child.size = size;
    return child;
  }

  Node& panel = Node::Create("Panel");
};

TEST_F(LayoutTest, RowCentresItsActiveChildrenWhateverTheirPivotsAndAnchors) {
  panel.AddComponent<Row>().spacing = 20;
  Node& first = Child({100, 50});
  Child({500, 500}).SetActive(false);
  Node& last = Child({60, 100});
  // Scale does not count in the layout: 100 + 20 + 60 = 180 starts at -90, so the first centre is
  // at -40 and the last child begins at 30. Its pivot is its top left corner, hence {30, 50}.
  last.pivot = last.anchorMin = last.anchorMax = {0, 1};
  last.scale = {2, 2};
  Frames();
  EXPECT_EQ(first.LocalPosition(), (Vec2{-40, 0}));
  EXPECT_EQ(last.LocalPosition(), (Vec2{30, 50}));

  first.Destroy();
  // Arranging without a frame in between shows that a destroyed child gives up its place at once.
  panel.GetComponent<Row>()->Arrange();
  EXPECT_EQ(last.LocalPosition(), (Vec2{-30, 50}));
}

TEST_F(LayoutTest, ColumnGrowsDownFromItsPivot) {
  panel.pivot = {0.5f, 1};
  Row& column = panel.AddComponent<Row>();
  column.vertical = column.fit = true;
  column.spacing = 10;
  column.padding = {30, 5};
  column.crossAlign = Layout::Align::End;
  Child({100, 40});
  const Node& last = Child({60, 80});
  column.Arrange();
  // Fit changes only the height: 5 + 40 + 10 + 80 + 5 = 140. The last child's right edge is at 200
  // - 30 = 170, so its centre is at 140.
  EXPECT_EQ(panel.size, (Vec2{400, 140}));
  EXPECT_EQ(last.LocalPosition(), (Vec2{140, -95}));
}

TEST_F(LayoutTest, GridFillsLineByLine) {
  Grid& grid = panel.AddComponent<Grid>();
  grid.spacing = {20, 10};
  grid.fit = true;
  const Node &first = Child({80, 80}), &second = Child({40, 40}), &third = Child({80, 80});
  Frames();
  // Two lines of 100 and a gap of 10 make 210. Centres lie 120 apart across and 110 down, even for
  // the smaller second child.
  EXPECT_EQ(panel.size.y, 210);
  EXPECT_EQ(first.position, (Vec2{-60, 55}));
  EXPECT_EQ(second.position, (Vec2{60, 55}));
  EXPECT_EQ(third.position, (Vec2{-60, -55}));
}

TEST_F(LayoutTest, FitterKeepsTheRatio) {
  using Mode = AspectRatioFitter::Mode;
  // The ratio is width over height, and a ratio of 0 leaves the size as it was.
  const std::tuple<Mode, float, Vec2> cases[] = {
      {Mode::FitInParent, 1, {200, 200}}, {Mode::FitInParent, 4, {400, 100}},
      {Mode::CoverParent, 1, {400, 400}}, {Mode::KeepWidth, 2, {80, 40}},
      {Mode::KeepHeight, 2, {60, 30}},    {Mode::FitInParent, 0, {80, 30}}};
  for (const auto& [mode, ratio, size] : cases) {
    auto& fitter = Child({80, 30}).AddComponent<AspectRatioFitter>();
    fitter.mode = mode;
    fitter.aspectRatio = ratio;
    Frames();
    EXPECT_EQ(fitter.node().LocalRect().Size(), size) << static_cast<int>(mode) << " at " << ratio;
  }
}

}  // namespace
}  // namespace engine
