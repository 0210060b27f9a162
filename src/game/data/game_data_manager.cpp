/*
 * Keeps the data that the whole game shares and offers it through free functions. Some of it lives
 * in `State` for the run only, simple values such as gold and language go straight to the
 * preferences, and settings and collection counters go through two saved dictionaries. `Init`
 * fills the item table, the tips and the dictionaries, so it has to run before items are looked
 * up, and after the UI root exists, which shows the message about a damaged save.
 */
#include "game/data/game_data_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/text/conversions.h"
#include "engine/app/screen.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/json/json.h"
#include "engine/storage/preferences.h"
#include "game/bag/window_bag.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/data/game_datas.h"
#include "game/data/saved_dictionary.h"
#include "game/tips/tip_manager.h"
#include "game/ui/ui_root.h"
#include "game/windows/window_manager.h"
#include "game/windows/window_store.h"

namespace Brisel1::GameDataManager {
namespace {

struct State {
  std::set<std::string> m_OperationDic;
  SavedDictionary m_SettingDic{"Setting"}, m_CollectDic{"Collect"};
  std::map<std::string, GameData> m_BagItemDic;
  GamePlatform m_Platform = GamePlatform::Taptap;
  bool IsInGame = false, IsWhiteBag = false, ServerBackInfo = false, IsShowAd = true;
};

State& Data() { return RunLocal<State>(); }

bool GetFlag(const std::string& key, bool fallback = false) {
  // Only a stored 1 counts as on. The fallback turns into 0 or 1 on the way, so a missing key with
  // fallback true gives 1 == 1.
  return Preferences::GetInt(key, fallback) == 1;
}

/// Not the parser's own message for a file that is no JSON: it quotes the damaged bytes, which may be
/// anything.
std::string Described(const std::exception& error, const std::string& file) {
  if (const auto* parse = dynamic_cast<const engine::Json::parse_error*>(&error)) {
    return fmt::format("{}: not valid JSON at byte {}", file, parse->byte);
  }
  return error.what();
}

// A damaged save does not stop the start: the error is logged and shown to the player, and `Init`
// goes on. A load that merely returns false shows the player nothing.
void Load(SavedDictionary& dictionary) {
  try {
    if (dictionary.Load()) return;
  } catch (const std::exception& error) {
    const std::string message = "设置存档损坏！";
    LogError(message + Described(error, dictionary.file()));
    UIRoot::Instance().ShowFloatingText(message);
  }
  LogInfo("null");
}

}  // namespace

void Init() {
  // The first text of a row is its key, and a later row with the same name replaces the earlier
  // one. A row without texts makes `at` throw, which ends the start-up in `GameManager`.
  for (const GameData& row : GameDatas::Load("BagItems").Infos) Data().m_BagItemDic[row.Texts.at(0)] = row;
  TipManager::Instance().Init(
      AssetBundleManager::Instance().LoadAsset<TextAsset>(AssetBundleNames::gamedatas, "TipConfig"));
  Load(Data().m_SettingDic);
  Load(Data().m_CollectDic);

  std::vector<std::string> counters(kMissionCount);
  // Numbered from zero like the missions: a count of 3 would give CollectM0, CollectM1 and
  // CollectM2.
  for (int i = 0; i < kMissionCount; ++i) counters[i] = "CollectM" + std::to_string(i);
  Data().m_CollectDic.Ensure(counters);
}

GamePlatform& m_Platform() { return Data().m_Platform; }
bool& IsInGame() { return Data().IsInGame; }
bool& IsWhiteBag() { return Data().IsWhiteBag; }
bool& ServerBackInfo() { return Data().ServerBackInfo; }
bool& IsShowAd() { return Data().IsShowAd; }

int Gold() { return Preferences::GetInt("Gold"); }
void SetGold(int gold) { Preferences::SetInt("Gold", gold); }
// Limited on reading, not on saving, so the result can always serve as a mission index: a stored
// -1 gives 0, and a number that is too high gives the last mission.
int Mission() { return std::clamp(Preferences::GetInt("Mission"), 0, kMissionCount - 1); }
void SetMission(int mission) { Preferences::SetInt("Mission", mission); }
bool IsOpenSound() { return GetFlag("Sound", true); }
void SetIsOpenSound(bool on) { Preferences::SetInt("Sound", on); }
// A result of -1 means that no language has been stored yet.
int Language() { return Preferences::GetInt("Language", -1); }
void SetLanguage(int language) { Preferences::SetInt("Language", language); }
int AdCount() { return Preferences::GetInt("AdCount"); }
void SetAdCount(int count) { Preferences::SetInt("AdCount", count); }
bool IsApprise() { return GetFlag("IsApprise"); }
void SetIsApprise(bool value) { Preferences::SetInt("IsApprise", value); }
bool IsAppriseLoading() { return GetFlag("IsAppriseLoading"); }
void SetIsAppriseLoading(bool value) { Preferences::SetInt("IsAppriseLoading", value); }
bool IsOpassMission() { return GetFlag("IsOpassMission"); }
void SetIsOpassMission(bool value) { Preferences::SetInt("IsOpassMission", value); }

// The type of the default picks the overload: with `false` the call asks whether the key is set,
// with a string literal it fetches the stored text.
bool GetSetttingData(const std::string& Key, bool defaultValue) {
  return Data().m_SettingDic.IsSet(Key, defaultValue);
}
std::string GetSetttingData(const std::string& Key, const char* defaultValue) {
  return Data().m_SettingDic.Get(Key, defaultValue);
}
void SaveSetting(const std::string& Key, const std::string& Value) { Data().m_SettingDic.Save(Key, Value); }
void IsSaveSetting(const std::string& Key) { Data().m_SettingDic.Ensure({Key}); }

// True only for the call that sets the key, so a caller can use it to do something once. It goes
// through the saved settings, unlike the operations below, which are kept in memory.
bool MarkSetting(const std::string& Key) {
  if (GetSetttingData(Key, false)) return false;
  SaveSetting(Key, "1");
  return true;
}

bool GetCollectData(const std::string& Key, bool defaultValue) {
  return Data().m_CollectDic.IsSet(Key, defaultValue);
}
std::string GetCollectData(const std::string& Key, const char* defaultValue) {
  return Data().m_CollectDic.Get(Key, defaultValue);
}
void SaveCollect(const std::string& Key, const std::string& Value) { Data().m_CollectDic.Save(Key, Value); }
void IsSaveCollect(const std::string& Key) { Data().m_CollectDic.Ensure({Key}); }

void IsAddCollect(const std::string& Key) {
  const std::optional<int> count = Zelvik::ParseWhole<int>(GetCollectData(Key, "1"));
  if (!count) return LogError("The counter " + Key + " holds no number");
  // `1LL` widens the sum, so a counter at 2147483647 is saved as 2147483648 instead of
  // overflowing.
  SaveCollect(Key, std::to_string(*count + 1LL));
}

bool GetOperation(const std::string& m_key) { return Data().m_OperationDic.contains(m_key); }
void SetOperation(const std::string& m_key) { Data().m_OperationDic.insert(m_key); }
void ClearOperation() { Data().m_OperationDic.clear(); }

std::optional<ItemInfo> GetItemInfo(const std::string& ItemName) {
  const auto row = Data().m_BagItemDic.find(ItemName);
  // The size is checked before `Texts[2]` is read, as indexing has no check of its own. A row
  // holds the name, the sprite's name and the type as a number. An unknown item, a short row and a
  // type that is no number all end in the same logged error and an empty result, which
  // `Window_Bag::GetItem` accepts.
  const bool known = row != Data().m_BagItemDic.end() && row->second.Texts.size() >= 3;
  const std::optional<int> type = known ? Zelvik::ParseWhole<int>(row->second.Texts[2]) : std::nullopt;
  if (!type) {
    LogError("没有道具:" + ItemName + "的信息");
    return std::nullopt;
  }
  return ItemInfo{ItemName, static_cast<ItemType>(*type), LoadSprite(row->second.Texts[1])};
}

// Height over width: 1920 by 1080 gives 0.5625, and an upright screen gives more than 1.
float ScreenAspect() { return ScreenSize().y / ScreenSize().x; }

void RefreshAllGold() {
  UIRoot::Instance().RefreshGold();
  const WindowManager& windows = WindowManager::Instance();
  // A window that is not found comes back as null and is skipped.
  if (auto* bag = windows.GetWindow<Window_Bag>(WindowName::Window_Bag)) bag->RefreshGoldCount();
  if (auto* store = windows.GetWindow<Window_Store>(WindowName::Window_Store)) store->RefreshGoldCount();
}

float getJumpTime(Vec3 pointV, Vec3 jumpV) {
  constexpr float kUnitsPerSecond = 320;
  // The longer of the two axis distances counts, not the straight line, and z is ignored: a jump
  // of 320 across and 160 up takes 1 second.
  return std::max(std::abs(pointV.x - jumpV.x), std::abs(pointV.y - jumpV.y)) / kUnitsPerSecond;
}

}  // namespace Brisel1::GameDataManager
