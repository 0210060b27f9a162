#pragma once

#include "game/data/game_data_manager.h"

// The kinds of platform that the windows treat alike.
namespace Brisel1 {

inline bool IsPlatform(GamePlatform one, GamePlatform other) {
  return GameDataManager::m_Platform() == one || GameDataManager::m_Platform() == other;
}

inline bool IsWesternStore() { return IsPlatform(GamePlatform::Google, GamePlatform::Ios); }
inline bool IsCommunityStore() { return IsPlatform(GamePlatform::Taptap, GamePlatform::P3839); }
/// An interstitial comes with every result and every pause.
inline bool ShowsExtraAdverts() { return IsPlatform(GamePlatform::Oppo, GamePlatform::Vivo); }

}  // namespace Brisel1
