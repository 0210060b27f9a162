/*
 * Plays scripts of game commands against the real game and checks both what they do and how they
 * fail. The game's state carries over from one Play to the next within a test, so the order of the
 * calls matters. ExpectFailure plays a script that must throw and looks for the reason within the
 * message.
 */
#include "engine/storage/files.h"
#include "game/bag/window_bag.h"
#include "game/mission/mission_manager.h"
#include "game/ui/ui_root.h"
#include "game/windows/window_result.h"
#include "playtest/game.h"
#include "support/game_test.h"

namespace Brisel1 {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class GameCommandsTest : public GameTest {
 protected:
  void ExpectFailure(const std::string& script, const std::string& reason) {
    EXPECT_THAT([&] { Play(script); }, ThrowsMessage<std::exception>(HasSubstr(reason))) << script;
  }
};

TEST_F(GameCommandsTest, PlaysTheTutorialThroughTheGuidesHole) {
  Play("mission 1\nwait 1");
  ExpectFailure("press Btn_Man", "it is covered by UIRoot/Interface/Guide");
  // Selecting the item a second time must not put it back, as the check below confirms.
  Play("pick BagM1Item2\nexpect sound effect_pickup\nselect BagM1Item2\nselect BagM1Item2");
  EXPECT_TRUE(Bag().IsSelect("BagM1Item2"));
  Play("press Btn_Man\nexpect no bag BagM1Item2\nexpect playing\nexpect success");
  // The finished mission is saved, so its settings and preferences must still hold after a
  // restart.
  Play("restart\nexpect setting Mission1Finsh\nexpect pref Mission 1\nexpect collect CollectM0 0");
}

TEST_F(GameCommandsTest, ExpectationsFailWhenTheyDoNotHold) {
  // Has to come before any mission is started, for there is a bag from then on.
  ExpectFailure("give BagM1Item2", "no bag outside a mission");
  Play("mission 1\ngive BagM1Item2\nflag Done\nexpect bag BagM1Item2\nexpect flag Done");
  Window_Result::Fail(0);
  Play("expect fail 0");
  // These lines are played one after another on the same ended mission. They all fail, so none may
  // change what the next one looks at.
  const std::pair<std::string, std::string> cases[] = {
      {"expect fail 4", "expected fail 4, but the game is at: fail 0"},
      {"expect success", "expected success"},
      {"expect passall", "expected passall"},
      {"expect playing", "expected playing"},
      {"expect no bag BagM1Item2", "is in the bag"},
      {"expect bag Hat", "is not in the bag"},
      {"expect no flag Done", "is set"},
      {"expect flag Other", "is not set"},
      {"expect setting Collect4", "is not set"},
      {"expect collect CollectM0 1", "is \"0\", not \"1\""},
      {"expect slot BagM1Item2 1 1", "a tap at 1 1 reaches no slot of the bag"},
      {"pick Hat", "there is no operation that gives Hat"},
      {"give Hat", "there is no item Hat"}};
  for (const auto& [line, reason] : cases) ExpectFailure(line, reason);
  // The failed give has left an error in the log, which must be expected before the script can go
  // on. Starting the mission anew clears both the result and the flag.
  Play("expect error Hat\nmission 1\nexpect playing\nexpect no flag Done");
}

TEST_F(GameCommandsTest, ASceneShotLeavesOutOnlyTheResultWindow) {
  // While no result window is open, a scene shot and a plain one must be the same picture.
  Play("mission 5\nwait 1\nshot playing\nshot playing-scene scene");
  Window_Result::Fail(0);
  Play("shot result\nshot ended scene\nexpect fail 0");
  const auto shot = [&](const std::string& name) { return ReadWholeFile(temp / "shots" / (name + ".png")); };
  // Compared as truth values, so that a mismatch does not print two pictures' bytes.
  EXPECT_TRUE(shot("playing-scene") == shot("playing"));
  // The mission has ended by now, yet without its window the scene looks as it did before.
  EXPECT_TRUE(shot("ended") == shot("playing"));
  EXPECT_FALSE(shot("result") == shot("playing"));
}

TEST_F(GameCommandsTest, TheMonkeyGoesOnPastTheResultButNotPastAWedge) {
  Play("mission 1");
  // Turns false once that mission is destroyed, which tells a restarted mission 1 from the old
  // one, as both have the same number.
  const Ref<MissionBase> ended = MissionManager::Instance().m_MissionNow;
  Window_Result::Fail();
  Play("monkey 40");
  EXPECT_FALSE(ended);
  EXPECT_EQ(playtest::game::CurrentMission(), 1);
  TakeErrors();  // what it stumbles on is the play scripts' business

  Play("restart\nmission 1\nwait 1");
  // Makes the loading screen catch input, as if it had never gone away.
  UIRoot::Instance().m_LoadingBg->hitTarget = true;
  ExpectFailure("expect ready", "input stays blocked");
  ExpectFailure("monkey 5", "the monkey is stuck: input stays blocked");

  Play("restart\nmission 5");
  Time::SetScale(0);
  // Even with no steps to take, the monkey must notice that time does not move.
  ExpectFailure("monkey 0", "the monkey is stuck: the clock stands still");
}

}  // namespace
}  // namespace Brisel1
