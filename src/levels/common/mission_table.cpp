/*
 * Holds the table of mission fails and records the one that happened. Level's DoFail finds the row
 * with FindFail, and it reaches RecordFail once the tableau is over. The rows lie in a constexpr
 * array that lasts as long as the program, so a pointer to one stays valid across a routine's
 * waits.
 */
#include "levels/common/mission_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "game/data/game_data_manager.h"
#include "game/windows/window_result.h"

namespace Brisel1 {
namespace {

// clang-format off
constexpr FailRow kFails[] = {
    {2, 1, "M2NoHelmet", 5},
    {3, 1, "M3NoUmbrella", 6},
    {4, 1, "M10WrongItem", 10},
    {4, 2, "M10OverWeight", 9},
    {5, 1, "M1Trip", 0, "M0Trip"},
    {5, 2, "M1Drop", 1, "M0Drop"},
    {6, 1, "M3Umbrella", 7},
    {6, 2, "M3NoUmbrella", 6},
    {7, 1, "M2NoHelmet", 5, "M1NoHelmet"},
    {7, 2, "M2YellowHelmet", 3, "M1YellowHelmet"},
    {7, 3, "M2GreenHelmet", 4, "M1GreenHelmet"},
    {8, 1, "M3IceMelt", 8},
    {8, 2, "M3Umbrella", 7},
    {8, 3, "M3NoUmbrella", 6},
    {9, 1, "M6Honk", 20},
    {9, 2, "M6Plant", 21},
    {9, 3, "M6TimeOut", 25},
    {9, 4, "M6BatteryCarSpeedLimit", 22},
    {10, 1, "M11PorterAngry", 12},
    {10, 2, "M11Drop", 11},
    {11, 1, "M1Trip", 0, "M0Trip"},
    {11, 2, "M1Drop", 1, "M0Drop"},
    {11, 3, "M1DropWithItem1", 2, "M0DropItem1"},
    {12, 1, "M9Tired", 29},
    {12, 2, "M9BadElevator", 30},
    {13, 1, "M4Slip", 13},
    {13, 2, "M4WrongFood", 10},
    {13, 3, "M4ManFire", 15},
    {13, 4, "M4BossFire", 14},
    {14, 1, "M12Flower", 17},
    {14, 2, "M12DogBarks", 16},
    {15, 1, "M8AttackZombies", 28},
    {15, 2, "M8Zombies", 28},
    {16, 1, "M5NoWater", 18},
    {16, 2, "M5NoUmbrella", 19},
    {17, 1, "M6Honk", 20},
    {17, 2, "M6Plant", 21},
    {17, 3, "M6TimeOut", 25},
    {17, 4, "M6CarSpeedLimit", 23},
    {17, 5, "M6BatteryCarSpeedLimit", 22},
    {17, 6, "M6SpriderManDrop", 24},
    {18, 1, "M7Smelly", 26},
    {18, 2, "M7NoCut", 27},
    {19, 1, "M8AttackZombies", 28},
    {19, 1, "M8AttackZombies2", 28, "M8AttackZombies"},
    {19, 2, "M8Zombies", 28},
    {19, 3, "M8NoVestment", 28},
    {20, 1, "M10WrongItem", 10},
    {20, 2, "M10OverWeight", 9},
    {21, 1, "M9Tired", 29},
    {21, 2, "M9BadElevator", 30},
    {21, 2, "M9WrongLine", 30, "M9BadElevator"},
    {22, 1, "M11PorterAngry", 12},
    {22, 2, "M11Drop", 11},
    {23, 1, "M12Flower", 17},
    {23, 2, "M12DogBarks", 16},
    {23, 3, "M12DogBaseball", 16},
    {24, 1, "M13PorterStop", 12},
    {24, 2, "M13ManCarrying", 32},
    {24, 3, "M13ManRobes", 33},
    {24, 4, "M13ManDrop", 31},
    {25, 1, "M14BoxesNull", 34},
    {25, 2, "M14ManFight", 35},
    {25, 3, "M14SpriderManNull", 36},
    {25, 4, "M14BlueSprider", 37},
    {26, 1, "M15Cook", 38},
    {26, 2, "M15Freezer", 41},
    {26, 3, "M15Fan", 39},
    {26, 4, "M15ClickPhone", 40},
    {26, 5, "M15Work", 40},
};
// clang-format on

}  // namespace

std::span<const FailRow> AllFails() { return kFails; }

// Keys repeat between missions, so the position has to match as well: M2NoHelmet is stored under
// its own name at position 2, but as M1NoHelmet at position 7.
const FailRow* FindFail(int position, std::string_view key) {
  const auto found = std::ranges::find_if(
      kFails, [&](const FailRow& row) { return row.position == position && row.key == key; });
  return found == std::end(kFails) ? nullptr : found;
}

void RecordFail(const FailRow& fail) {
  using namespace GameDataManager;
  Window_Result::Fail(fail.ending);
  // Marked on each call, even for a fail already met, as the early return comes later.
  // M8AttackZombies2 marks CollectM8AttackZombies.
  MarkSetting(fmt::format("Collect{}", fail.storedAs.empty() ? fail.key : fail.storedAs));

  const std::string met = fmt::format("CollectM{}Fail{}", fail.position, fail.number);
  // Keys with one number share this entry: M8AttackZombies and M8AttackZombies2 at position 19
  // both give CollectM19Fail1, so whichever comes second adds nothing to the count.
  if (GetCollectData(met, false)) return;
  SaveCollect(met, "1");
  // The count's key is one lower than the position: a fail at 19 saves CollectM19Fail1 but adds to
  // CollectM18.
  IsAddCollect(fmt::format("CollectM{}", fail.position - 1));
}

}  // namespace Brisel1
