/*
 * Plays short scripts that each end in a failed mission, then checks which sprites the mission's
 * scene still draws. Drawn gathers their names; a Tableau pairs a script with the sprite that must
 * be among them and those that must not.
 */
#include <fmt/format.h>

#include <set>

#include "engine/assets/sprite.h"
#include "engine/ui/image.h"
#include "game/mission/mission_manager.h"
#include "playtest/sight.h"
#include "support/game_test.h"

namespace Brisel1 {
namespace {

using engine::Image;

/// The sprites that the mission's scene draws, under the result window or not.
std::set<std::string> Drawn() {
  // A set, as a sprite drawn by several images counts once.
  std::set<std::string> drawn;
  for (const Image* image :
       MissionManager::Instance().m_MissionNow->node().GetComponentsInChildren<Image>()) {
    // An image may have no sprite, so that is tested before its name is read.
    if (image->sprite && playtest::Draws(image->node())) drawn.insert(image->sprite->name);
  }
  return drawn;
}

// One way to fail, with the sprites that tell it from other ways to the same fail.
struct Tableau {
  const char* name;
  std::string play;   ///< ends with the mission failed
  const char* shows;  ///< what he carried or wore
  // May be empty, when the sprite shown is proof enough.
  std::vector<const char*> hides;
};

// The last picture of a fail shows what the player gave the courier, and nothing that only another way there
// has.
TEST_F(GameTest, FailTableauxShowWhatTheCourierHad) {
  // Every script opens with its own mission, so the rows do not lean on each other. The number
  // after "expect fail" is the fail's, not the mission's: missions 6 and 8 both reach fail 6, one
  // with shop_cake and the other with storm_box_carried, each hiding the other's sprite. Likewise
  // fail 27 is reached with the scarf and without, and only durian_mask tells them apart.
  const Tableau tableaux[] = {
      {"a raw galette",
       "mission 13\npress Btn_Pancakes\nselect BagM4Item4\npress Btn_Man\nexpect fail 13",
       "pancake_draped_plain",
       {"pancake_draped_fired", "pancake_draped_with_egg", "pancake_draped_perfect"}},
      {"a fired galette",
       "mission 13\npick BagM4Item1\nselect BagM4Item1\npress Btn_Pancakes\npress Btn_Pancakes\n"
       "select BagM4Item5\npress Btn_Man\nexpect fail 13",
       "pancake_draped_fired",
       {"pancake_draped_plain", "pancake_draped_with_egg", "pancake_draped_perfect"}},
      {"a galette with an egg",
       "mission 13\npick BagM4Item3\nselect BagM4Item3\npress Btn_Pancakes\npress Btn_Pancakes\n"
       "select BagM4Item6\npress Btn_Man\nexpect fail 13",
       "pancake_draped_with_egg",
       {"pancake_draped_plain", "pancake_draped_fired", "pancake_draped_perfect"}},
      {"the cracked helmet at 2",
       "mission 2\npick BagM2Item4\nselect BagM2Item4\npress Btn_GiveItem\npick BagM2Item2\n"
       "select BagM2Item2\npress Btn_Man\nexpect fail 5",
       "helmet_on_hair",
       {"helmet_on_yellow"}},
      {"the soaked cake at 6",
       "mission 6\npick BagM10Item10\nselect BagM10Item10\npress Btn_Man\nexpect fail 6",
       "shop_cake",
       {"storm_box_carried"}},
      {"the soaked ice cream at 8",
       "mission 8\npick BagM3Item4\nselect BagM3Item4\npress Btn_Man\nexpect fail 6",
       "storm_box_carried",
       {"shop_cake"}},
      {"the ice cream blown away at 8",
       "mission 8\npick BagM3Item3\nselect BagM3Item3\npress Btn_Man\npick BagM3Item4\nselect BagM3Item4\n"
       "press Btn_Man\nexpect fail 7",
       "storm_box_carried",
       {"shop_cake", "storm_ice_cream"}},
      {"the scarf at 18",
       fmt::format("mission 18\ntap Case\ninclude {}/tests/walkthroughs/locks/digits.steps\npick BagM7Item3\n"
                   "select BagM7Item3\npress Btn_Man\npress Btn_Durian\nselect BagM7Item2\npress Btn_Man\n"
                   "expect fail 27",
                   SOURCE_FOLDER),
       "durian_mask",
       {}},
      {"the bare face at 18",
       "mission 18\npress Btn_Durian\nselect BagM7Item2\npress Btn_Man\nexpect fail 27",
       "durian_crowned",
       {"durian_mask"}},
  };
  for (const Tableau& tableau : tableaux) {
    // Puts the row's name into any failure below, including one inside Play.
    SCOPED_TRACE(tableau.name);
    Play(tableau.play);
    // Taken right after the script, whose last step expects the fail, so this is the closing
    // picture.
    const std::set<std::string> drawn = Drawn();
    EXPECT_TRUE(drawn.contains(tableau.shows)) << fmt::format("{}", fmt::join(drawn, " "));
    for (const char* other : tableau.hides) EXPECT_FALSE(drawn.contains(other)) << other;
  }
}

}  // namespace
}  // namespace Brisel1
