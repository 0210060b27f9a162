/*
 * Plays script text against the running game and turns a failed line into a message, so that a
 * test can compare the result with an empty string. It also writes one number through six ways of
 * saving and reads it back through the matching loaders, which shows which saves outlived whatever
 * happened in between. Both mark methods open the database on demand and count on the other stores
 * being usable already.
 */
#include "rough_test.h"

#include "core/store/kv_data.h"
#include "core/store/sql_mgr.h"
#include "core/text/conversions.h"
#include "core/user/user_data.h"
#include "game/data/game_data_manager.h"
#include "game/tips/tip_manager.h"
#include "playtest/runner.h"

using namespace Brisel1;

const std::string RoughTest::kTour = R"(
    press Btn_Collect
    wait 0.5
    mission 5
    press Btn_Tip
    press OnClickNoButton
    pick BagM1Item2
    select BagM1Item2
    tap Man
    expect fail 0)";

std::string RoughTest::Try(const std::string& script) {
  const auto relaunch = [this](const std::optional<std::string>& settings) {
    settings ? RestartWithSettings(*settings) : Restart();
  };
  playtest::Runner runner(host, {relaunch});
  try {
    runner.Play(script, "script");
    return {};
  } catch (const std::exception& failure) {
    // The place is read from the runner after the throw, so the runner has to live outside the try
    // block.
    return runner.place() + ": " + failure.what();
  }
}

bool RoughTest::OpenDatabase() {
  // Opening is asked for just when the database is closed, and the frames give it time to finish
  // before the answer is taken.
  if (!SqlMgr::Instance().isInit()) KvData::Open();
  Frames(3);
  return SqlMgr::Instance().isInit();
}

void RoughTest::SaveMarks(int mark) {
  const std::string text = std::to_string(mark);
  GameDataManager::SetGold(mark);
  GameDataManager::SaveSetting("Mark", text);
  GameDataManager::SaveCollect("Mark", text);
  // Mark 7 becomes the tip "99_7". ReadMarks asks for the tips of mission 99 and cuts off the
  // three characters "99_", which leaves "7".
  TipManager::AddUnLockTip("99_" + text);
  UserData::GetData().SetTkId(text);
  if (OpenDatabase()) SqlMgr::Instance().SetInt("Mark", mark);
  Frames(3);
}

RoughTest::Marks RoughTest::ReadMarks() {
  const auto number = [](const std::string& text) { return SceneExtensions::ToInt(text, 0); };
  const std::vector<std::string> tips = TipManager::Instance().GetMissionAreadyBuyTips(99);
  return {
      {"preferences.json", GameDataManager::Gold()},
      {"Setting", number(GameDataManager::GetSetttingData("Mark", ""))},
      {"Collect", number(GameDataManager::GetCollectData("Mark", ""))},
      {"GameTips", tips.empty() ? 0 : number(tips.back().substr(3))},
      {"zelvik/zelvik.data", number(UserData::GetData().tkId)},
      {"zelvik/db/data.db", OpenDatabase() ? SqlMgr::Instance().GetInt("Mark") : 0},
  };
}
