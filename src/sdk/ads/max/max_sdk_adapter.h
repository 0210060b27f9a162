#pragma once

#include <memory>
#include <optional>

#include "sdk/ads/max/max_sdk_interstital.h"
#include "sdk/ads/max/max_sdk_reward.h"
#include "sdk/config/max_sdk_asset.h"

namespace Z_SDK {

/// The mediation SDK as an advert network: one rewarded unit and up to two interstitial units, the second of
/// which is its full-screen video. Until the SDK has started, nothing is ready. Main thread only.
class MaxSdkAdapter : public IAdInterface, public INewAdInterface {
 public:
  /// The one adapter of this run. The first call starts the SDK, which must be there.
  static std::shared_ptr<MaxSdkAdapter> Create();

  /// US dollars for a thousand such impressions.
  static double EcpmOf(const MaxSdk::Ad& ad);
  static AdInfo GetAdInfo(const std::optional<MaxSdk::Ad>& adInfo, bool isReward);
  // These send the events `AdPlayInfo` and `AdRevenue`.
  static AdInfo SendAdShow(const std::string& adUnitId, const std::optional<MaxSdk::Ad>& adInfo,
                           bool isReward);
  static void SendAdRevenue(const std::string& adUnitId, const MaxSdk::Ad& adInfo, bool isReward);

  void Init() override;

  bool IsInterAdReady(ADTYPE) override { return _interstital && _interstital->IsReady(); }
  bool IsInterstitialAdReady(std::string& errorMsg) override;
  void ShowInterstitialAd(const AdCallbacks& callbacks) override;
  void ShowInterstitialAd(ADTYPE) override { ShowInterstitialAd(AdCallbacks()); }
  void ShowInterstitialAd_WaitTime(ADTYPE) override { ShowInterstitialAd(AdCallbacks()); }

  bool IsFullScreenVideoAdReady() override { return _interstital2 && _interstital2->IsReady(); }
  void ShowFullScreenVideoAd() override;

  bool IsRewardAdReady(ADTYPE) override { return _reward && _reward->IsReady(); }
  bool IsRewardAdReady(std::string& errorMsg) override;
  /// When the second interstitial unit pays better, it takes the place of half of these shows.
  void ShowRewardAd(const AdCallbacks& callbacks) override;
  void ShowRewardAd(ADTYPE) override { ShowRewardAd(AdCallbacks()); }
  void ShowRewardAdConfig() override { ShowRewardAd(AdCallbacks()); }
  void ShowRewardAd2() override { ShowRewardAd(AdCallbacks()); }

  // What this network does not offer.
  void RetryInitSdk() override {}
  bool IsInterAd_WaitTimeReady(ADTYPE) override { return false; }
  bool IsBannerReady(ADTYPE) override { return false; }
  void ShowBannerAd(ADTYPE) override {}
  void HideBannerAd() override {}
  bool IsCubeReady(ADTYPE) override { return false; }
  void ShowClueAd(ADTYPE) override {}
  void HideClueAd() override {}
  bool IsExpressFeedReady(ADTYPE) override { return false; }
  void ShowExpressFeedAd(ADTYPE) override {}
  void HideExpressFeedAd() override {}
  void OnExitGame() override {}

 private:
  void OnInitCallBack(MaxSdk::ConsentDialogState consent);
  void InitAd();

  std::optional<MaxSdkAsset> maxSdkAsset;
  std::optional<MaxSdkReward> _reward;
  std::optional<MaxSdkInterstital> _interstital, _interstital2;
};

}  // namespace Z_SDK
