#include <fmt/format.h>

#include "game/tips/tip_manager.h"
#include "support/game_test.h"

namespace Brisel1 {
namespace {

using MissionTipsTest = GameTest;

// Flags are plain texts that scripts, templates and the tip table must spell alike.
TEST_F(MissionTipsTest, NoneIsDoneAtTheStartAndTheSolutionDoesAllButTheLast) {
  for (int position = 2; position <= 26; ++position) {
    const std::vector<TipsInfo> tips = TipManager::Instance().GetNowMissionAllTipsInfo(position);
    ASSERT_FALSE(tips.empty()) << "position " << position;

    Play(fmt::format("mission {}", position));
    for (const TipsInfo& tip : tips) EXPECT_FALSE(tip.IsDone()) << tip.ID;

    Play(fmt::format(R"(replay "{}/tests/walkthroughs/{:02}-success.play")", SOURCE_FOLDER, position));
    for (std::size_t i = 0; i + 1 < tips.size(); ++i) EXPECT_TRUE(tips[i].IsDone()) << tips[i].ID;
  }
}

}  // namespace
}  // namespace Brisel1
