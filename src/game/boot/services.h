/*
 * Answers each call on the spot without contacting a service: the queries return fixed values, and
 * the actions, apart from `InitAuthentication`, do nothing.
 */
#pragma once

#include <functional>

#include "core/namespaces.h"
#include "engine/base/action.h"

/// The game's calls of the publisher's services, in a build that has none.
namespace Brisel1::Services {

// The continuation runs before this returns, so whatever it needs must be ready before the call.
inline void InitAuthentication(const Action& continuation) { continuation(); }
inline bool HasAgeTip() { return false; }
inline void OpenAgeTip() {}
inline void InitSdk() {}
inline void StartNetWorkCheck() {}

inline bool HasLink() { return false; }
inline bool HasMoreGame() { return false; }
inline void OpenLink() {}
inline void OpenMoreGame() {}

inline bool CanShowPause() { return true; }
inline void ShowInterstitialAd() {}
inline void ShowInterstitialAd_WaitTime() {}
inline void ShowBannerAd() {}
inline void HideBannerAd() {}
inline void ShowClueAd() {}
inline void HideClueAd() {}
inline bool IsRewardAdOk() { return false; }
// `rewarded` is not called, so nothing may wait for it.
inline void ShowRewardAd(const std::function<void(bool)>& /*rewarded*/) {}

}  // namespace Brisel1::Services
