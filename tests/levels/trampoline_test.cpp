#include "game/mission/mission_manager.h"
#include "support/game_test.h"

namespace Brisel1 {
namespace {

class TrampolineViewTest : public GameTest, public testing::WithParamInterface<Vec2> {
 protected:
  TrampolineViewTest() {
    host.screenSize = GetParam();
    Play("restart");
  }

  static Rect Bounds(std::string_view name) {
    const Node* node = MissionManager::Instance().m_MissionNow->node().FindDescendant(name);
    EXPECT_NE(node, nullptr) << name;
    return node ? node->WorldBounds() : Rect{};
  }
};

// The view rises with him onto the chair on the table, and the bag covers the bottom 225 units of the stage.
TEST_P(TrampolineViewTest, FromTheChairOnTheTableHeStandsInViewOnItAndThePorterTooAboveTheBag) {
  Play(R"(mission 24
press Btn_MovePanel 1
tap Chair
press Btn_Panel2Table
press Btn_MovePanel 2
select BagM13Item2
press Btn_Panel1Table
select BagM13Item3
press Btn_Panel1Table
wait 1)");
  const Vec2 screen = GetParam();
  const float bagTop = 225 * screen.x / 640;
  for (const std::string_view name : {"Panel1PutTable", "Panel1PutChair1", "Porter"}) {
    EXPECT_GE(Bounds(name).min.y, bagTop) << name;
  }
  EXPECT_LE(Bounds("Panel1Chair1Man").max.y, screen.y);
}

INSTANTIATE_TEST_SUITE_P(Screens, TrampolineViewTest, testing::Values(Vec2{720, 1280}, Vec2{1080, 2400}));

}  // namespace
}  // namespace Brisel1
