#pragma once

// Enumerations whose members are named like the assets that they stand for.
namespace Brisel1 {

enum class AssetBundleNames { gamedatas, textures, prefabs, sounds };

enum class WindowName {
  Window_Start,
  Window_Bag,
  Window_Result,
  Window_CW,
  Window_Pause,
  Window_Store,
  Window_Setting,
  Window_AlreadyBuyTip,
  Window_Collect,
};

// clang-format off
enum class MissionName {
  Mission1, Mission2, Mission3, Mission4, Mission5, Mission6, Mission7, Mission8, Mission9, Mission10,
  Mission11, Mission12, Mission13, Mission14, Mission15, Mission16, Mission17, Mission18, Mission19,
  Mission20, Mission21, Mission22, Mission23, Mission24, Mission25, Mission26,
};
// clang-format on

inline constexpr int kMissionCount = static_cast<int>(MissionName::Mission26) + 1;

/// The number that the player sees: 1 to 26.
constexpr int PlayPosition(MissionName name) { return static_cast<int>(name) + 1; }

}  // namespace Brisel1
