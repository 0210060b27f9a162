#pragma once

#include <string>

#include "engine/bridge/bridge.h"
#include "sdk/ads/ad_interfaces.h"

namespace Z_SDK {

/// The bridge to a network that lives in a native class, and reports to `NativeCallBack`. Off Android, and
/// without that class, it is never ready and does nothing.
class AdAndroid : public IAdInterface {
 public:
  /// Starts the network. Gives itself, also when that fails with an error line; null off Android.
  AdAndroid* Init(const std::string& jsonConfig, const std::string& androidJavaClass);

  void Init() override {}
  void RetryInitSdk() override { Call("retryInitSdk"); }
  void OnExitGame() override { Call("OnExit"); }

  bool IsBannerReady(ADTYPE) override { return Ask("isBannerReady"); }
  void ShowBannerAd(ADTYPE) override { Call("showBanner"); }
  void HideBannerAd() override { Call("hideBanner"); }

  bool IsCubeReady(ADTYPE) override { return Ask("isCubeReady"); }
  void ShowClueAd(ADTYPE) override { Call("showCube"); }
  void HideClueAd() override { Call("hideCube"); }

  bool IsInterAdReady(ADTYPE) override { return Ask("isInterstitialReady"); }
  bool IsInterAd_WaitTimeReady(ADTYPE adtype) override { return IsInterAdReady(adtype); }
  void ShowInterstitialAd_WaitTime(ADTYPE adtype) override { ShowInterstitialAd(adtype); }
  void ShowInterstitialAd(ADTYPE) override { Queue("showInterteristal"); }

  bool IsRewardAdReady(ADTYPE) override { return Ask("isRewardVideoReady"); }
  void ShowRewardAd(ADTYPE) override { Queue("showRewardVideo"); }
  void ShowRewardAdConfig() override { ShowRewardAd(ADTYPE::A_Auto); }
  void ShowRewardAd2() override { ShowRewardAd(ADTYPE::A_Auto); }

  bool IsFullScreenVideoAdReady() override { return Ask("isFullScreenVideoReady"); }
  void ShowFullScreenVideoAd() override { Call("showFullScreenVideo"); }

  void ShowExpressFeedAd(ADTYPE) override { Call("showExpressFeedAd"); }
  void HideExpressFeedAd() override { Call("hideExpressFeedAd"); }
  bool IsExpressFeedReady(ADTYPE) override { return Ask("isExpressFeedReady"); }

 private:
  bool Ask(const char* method) const;
  void Call(const char* method) const;
  /// Calls it in the next pass of the main thread's queue.
  void Queue(const char* method) const;

  NativeObjectPtr androidCall;
  std::string javaClass;
};

}  // namespace Z_SDK
