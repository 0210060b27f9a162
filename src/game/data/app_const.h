#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/time/time.h"

namespace Brisel1::AppConst {

inline constexpr Seconds ChatSpeed = 0.075s;  ///< per character
inline constexpr int AdReward = 1;
inline constexpr int NormalAdCd = 180;
inline constexpr int AdMaxCount = 20;
inline constexpr int Evaluate = 3;
inline constexpr char EngineRewardPlaceId[] = "rewardedVideo";

/// The packaged record "AppConst". All of it ships empty, and a button without an address is not shown.
struct Addresses {
  std::string LikeUrl, MoreGameUrl;
  std::string LikeTapUrl, MoreGameTapUrl;
  std::string AdUrlCN, AdUrl, quitUrl;
  std::vector<std::string> AdUrls;
};

Addresses Urls();

}  // namespace Brisel1::AppConst
