#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "game/data/game_platform.h"
#include "game/data/item_info.h"

/// The game's one store of state. Every change of what is saved is written at once.
namespace Brisel1::GameDataManager {

/// Loads the item and tip tables and the save files. Needs the UI root, to report a damaged file.
void Init();

// Facts of this run.
GamePlatform& m_Platform();
bool& IsInGame();
bool& IsWhiteBag();
bool& ServerBackInfo();
bool& IsShowAd();

// Preferences.
int Gold();
void SetGold(int gold);
/// The `MissionName` value of the furthest mission that the player can start.
int Mission();
void SetMission(int mission);
bool IsOpenSound();
void SetIsOpenSound(bool on);
/// 1 to 7; -1 until the first start has chosen one.
int Language();
void SetLanguage(int language);
int AdCount();
void SetAdCount(int count);
bool IsApprise();
void SetIsApprise(bool value);
bool IsAppriseLoading();
void SetIsAppriseLoading(bool value);
bool IsOpassMission();
void SetIsOpassMission(bool value);

// The files "Setting" and "Collect". As a flag, any text but the empty one is true.
bool GetSetttingData(const std::string& Key, bool defaultValue);
std::string GetSetttingData(const std::string& Key, const char* defaultValue);
void SaveSetting(const std::string& Key, const std::string& Value);
/// Stores "0" unless the key is set.
void IsSaveSetting(const std::string& Key);
/// Stores "1" unless the key is set, and tells whether it did.
bool MarkSetting(const std::string& Key);
bool GetCollectData(const std::string& Key, bool defaultValue);
std::string GetCollectData(const std::string& Key, const char* defaultValue);
void SaveCollect(const std::string& Key, const std::string& Value);
void IsSaveCollect(const std::string& Key);
/// Counts one more; an absent counter counts as 1.
void IsAddCollect(const std::string& Key);

// Operation flags: the facts of the mission being played.
bool GetOperation(const std::string& m_key);
void SetOperation(const std::string& m_key);
void ClearOperation();

/// Nothing, and an error line, for a name that the item table lacks.
std::optional<ItemInfo> GetItemInfo(const std::string& ItemName);

/// Height divided by width.
float ScreenAspect();
void RefreshAllGold();
/// Seconds that a jump between the two points takes.
float getJumpTime(Vec3 pointV, Vec3 jumpV);

}  // namespace Brisel1::GameDataManager
