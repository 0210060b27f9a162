#pragma once

#include "sdk/ads/selection/ad_selection.h"

namespace Z_SDK {

/// The registry of the advert networks. It hands a request to all of them, or to the one that the selection
/// for that kind of advert picks. Main thread only.
class AdCtr : public IAdInterface {
 public:
  /// Ignores null. A second network under one key is refused with a warning.
  void RegisterAd(std::shared_ptr<AdBase> ad);
  void Update();
  void LoginAccount();

  void Init() override;
  void RetryInitSdk() override {}
  void OnExitGame() override;

  bool IsBannerReady(ADTYPE adtype) override;
  void ShowBannerAd(ADTYPE adtype) override;
  void HideBannerAd() override;

  bool IsCubeReady(ADTYPE adtype) override;
  void ShowClueAd(ADTYPE adtype) override;
  void HideClueAd() override;

  bool IsExpressFeedReady(ADTYPE adtype) override;
  void ShowExpressFeedAd(ADTYPE adtype) override;
  void HideExpressFeedAd() override;

  bool IsInterAdReady(ADTYPE adtype) override;
  void ShowInterstitialAd(ADTYPE adtype) override;
  void ShowInterstitialAdConfig();
  // Pacing is the facade's business, and full-screen videos are shown as interstitials.
  bool IsInterAd_WaitTimeReady(ADTYPE) override { return false; }
  void ShowInterstitialAd_WaitTime(ADTYPE) override {}
  bool IsFullScreenVideoAdReady() override { return false; }
  void ShowFullScreenVideoAd() override {}

  bool IsRewardAdReady(ADTYPE adtype) override;
  /// The same without the log line.
  bool IsRewardAdOk2(ADTYPE adtype);
  void ShowRewardAd(ADTYPE adtype) override;
  void ShowRewardAdConfig() override { ShowRewardAd(ADTYPE::A_Auto); }
  void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }
  /// The first network that has a rewarded advert ready, or null.
  AdBase* GetFirstReadyAd();

  // The callback forms. Both shows go to `GetFirstReadyAd`.
  bool IsInterAdReady(std::string& errorMsg);
  bool IsRewardAdReady(std::string& errorMsg);
  void ShowInterstitialAd(const AdCallbacks& callbacks);
  void ShowRewardAd(const AdCallbacks& callbacks);

  LookCount lookCount, lookInterstitialCount;
  AdMap m_AdDic;

 private:
  void TellAll(void (AdBase::*operation)());
  bool IsAnyReady(bool (AdBase::*isReady)(std::string&), std::string& errorMsg);
};

}  // namespace Z_SDK
