#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/singleton/mono_singleton.h"
#include "core/threads/action_queue.h"
#include "sdk/ads/ad_interfaces.h"

namespace Z_SDK {

class AdCtr;

/// The one entrance of the advert layer. No request fails: while no network is ready, a show does nothing and
/// never calls back. Callbacks run in its update, whatever thread the network reports on, and each is kept
/// until the next show of its kind. Main thread only, but for the four event handlers.
class AdManager : public MonoSingleton<AdManager> {
 public:
  static constexpr MonoSingletonAttribute kPlace{"Z_SDK/AdManager"};
  /// True: the reward was earned. False: the advert could not be shown. Closing it early gives no call.
  using RewardCallback = std::function<void(bool)>;

  AdManager();
  ~AdManager() override;

  static void Create() { Instance().Init(); }
  void Init();
  Z_SDK::AdCtr& AdCtr() { return *m_AdCtr; }
  void RetryInitSdk();
  void LoginAccount();
  void ExitGame();
  bool CanShowPause() const { return true; }

  bool IsBannerReady();
  void ShowBannerAd();
  void HideBannerAd();

  bool IsCubeReady();
  void ShowClueAd();
  void HideClueAd();

  bool IsExpressFeedReady(ADTYPE adtype = ADTYPE::A_Auto);
  void ShowExpressFeedAd(ADTYPE adtype = ADTYPE::A_Auto);
  void HideExpressFeedAd();

  bool IsInterAdOk(ADTYPE adtype = ADTYPE::A_Auto);
  void ShowInterstitialAd(Action closeCallBack, ADTYPE adtype);
  void ShowInterstitialAd(ADTYPE adtype = ADTYPE::A_Auto) { ShowInterstitialAd({}, adtype); }
  bool IsFullScreenVideoAdReady();
  void ShowFullScreenVideoAd();

  // The paced interstitial is permitted after 180 s of game time, and then 5 s after each attempt.
  bool IsInterAd_WaitTimeOk();
  void ShowInterstitialAd_WaitTime(Action closeCallBack = {});
  /// Sets that interval and the running countdown, in seconds. With 0 or less, the countdown never ends.
  void SetInterstitialAdWaitTime(float t);
  void ResetInterstitialAdWaitTime() { interstitialAdWaitTime = waitTime; }

  bool IsRewardAdOk(ADTYPE adtype = ADTYPE::A_Auto);
  void ShowRewardAd(RewardCallback action, ADTYPE adtype = ADTYPE::A_Auto);
  void ShowRewardAdConfig(RewardCallback action);
  /// With the callback of the show before.
  void ShowRewardAd2();

  // The forms of `INewAdInterface`, whose callbacks the network calls itself.
  bool IsInterAdOk(std::string& errorMsg);
  bool IsRewardAdOk(std::string& errorMsg);
  void ShowInterstitialAd(const AdCallbacks& callbacks);
  void ShowRewardAd(const AdCallbacks& callbacks);

  // The handlers of the networks' events. They serve any thread.
  void OnRewardComplete();
  void OnAdRewardClose();
  void RewardFail();
  void OnInterstitialClose();

  // Messages of the native side to the node "AdManager".
  void NativeRewardComplete(const std::string& str);
  void NativeRewardClose(const std::string& /*str*/) { OnAdRewardClose(); }
  void NativeInterstitialClose(const std::string& /*str*/) { OnInterstitialClose(); }
  void AdLog(const std::string& str);

  void Update() override;

  Action OnRewardClose;  ///< runs when a rewarded advert closes or fails
  Action OnAdClose;      ///< runs after that, and when an interstitial closes
  bool isBannerShow = false;

 private:
  void CountDown();
  void RunCallbacks();
  void ReportIfNotInit(const char* who) const;

  std::unique_ptr<Z_SDK::AdCtr> m_AdCtr;
  bool IsInit = false;
  ActionQueue callbackQueue;
  RewardCallback OnAdRewarded;
  Action OnAdInterstitialClose;

  bool isInterstitialWaitTimeOK = false;
  float waitTime = 5;
  float interstitialAdWaitTime = 180;
};

}  // namespace Z_SDK
