#pragma once

#include <functional>
#include <string>

#include "core/events/ad_info.h"

namespace Z_SDK {

/// The advert networks, and two ways of choosing among them.
enum class ADTYPE {
  A_Auto,  ///< any network; also the key of the mediation adapter
  A_OPPO,
  A_VIVO,
  A_GDT,
  A_M4399,
  A_TTAd,
  A_Admob,
  A_EngineAd,
  A_VungleAd,
  A_ZUD,
  A_FaceBook,
  A_MTGAD,
  A_TanvAD,
  A_Xiaomi,
  A_Huawei,
  A_Honor,
  A_Config = 100,  ///< by the configured weights; in a readiness question, any network
};

/// The member's name.
std::string NameOf(ADTYPE adtype);

/// An advert network. Results come back as events of the `EventCenter`. A "cube" or clue advert is the square
/// one in the middle of the screen; a full-screen video is a network's second interstitial unit.
class IAdInterface {
 public:
  virtual ~IAdInterface() = default;

  virtual void Init() = 0;
  virtual void RetryInitSdk() = 0;

  virtual bool IsBannerReady(ADTYPE adtype) = 0;
  virtual void ShowBannerAd(ADTYPE adtype) = 0;
  virtual void HideBannerAd() = 0;

  virtual bool IsCubeReady(ADTYPE adtype) = 0;
  virtual void ShowClueAd(ADTYPE adtype) = 0;
  virtual void HideClueAd() = 0;

  virtual bool IsInterAdReady(ADTYPE adtype) = 0;
  virtual bool IsInterAd_WaitTimeReady(ADTYPE adtype) = 0;
  virtual void ShowInterstitialAd_WaitTime(ADTYPE adtype) = 0;
  virtual void ShowInterstitialAd(ADTYPE adtype) = 0;

  virtual bool IsRewardAdReady(ADTYPE adtype) = 0;
  virtual void ShowRewardAd(ADTYPE adtype) = 0;
  virtual void ShowRewardAdConfig() = 0;
  virtual void ShowRewardAd2() = 0;

  virtual bool IsFullScreenVideoAdReady() = 0;
  virtual void ShowFullScreenVideoAd() = 0;

  virtual void ShowExpressFeedAd(ADTYPE adtype) = 0;
  virtual void HideExpressFeedAd() = 0;
  virtual bool IsExpressFeedReady(ADTYPE adtype) = 0;

  virtual void OnExitGame() = 0;
};

/// The callbacks of one show. Any may be empty.
struct AdCallbacks {
  using Callback = std::function<void(const AdInfo&)>;
  Callback receivedReward, startShow, closeAd;
};

/// A network that also answers each call by itself. `errorMsg` tells why it is not ready, if it knows.
class INewAdInterface {
 public:
  virtual ~INewAdInterface() = default;

  virtual bool IsRewardAdReady(std::string& errorMsg) = 0;
  virtual void ShowRewardAd(const AdCallbacks& callbacks) = 0;
  virtual bool IsInterstitialAdReady(std::string& errorMsg) = 0;
  virtual void ShowInterstitialAd(const AdCallbacks& callbacks) = 0;
};

}  // namespace Z_SDK
