/*
 * Passes the game's advert requests to the AdCtr and turns the networks' events into the game's
 * callbacks. A show stores its callback here and hands the request on. The result comes back later
 * as an event, whose handler adds a job to callbackQueue, and Update runs the jobs. Update also
 * counts down the wait of the paced interstitial. Init has to come first, since it makes the
 * subscriptions that bring in the events of the EventCenter.
 */
#include "sdk/ads/ad_manager.h"

#include <fmt/format.h>

#include "core/events/event_center.h"
#include "core/log/log.h"
#include "core/user/user_data.h"
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "sdk/ads/ad_ctr.h"

namespace Z_SDK {

using enum ADTYPE;

COMPONENT(AdManager, Component) {
  HANDLERS(NativeRewardComplete, NativeRewardClose, NativeInterstitialClose, AdLog);
}

namespace {

/// Takes a copy, because a callback may ask for the next advert and so replace itself.
template <class... Arguments>
void CallIfSet(std::function<void(Arguments...)> callback, Arguments... arguments) {
  // Calling an empty std::function would throw, and a show may come without a callback.
  if (callback) callback(arguments...);
}

}  // namespace

AdManager::AdManager() : m_AdCtr(std::make_unique<Z_SDK::AdCtr>()) {}

// Defined here because the unique_ptr needs the complete AdCtr to delete it, and the header only
// declares that class.
AdManager::~AdManager() = default;

void AdManager::Init() {
  if (IsInit) return;  // a second subscription would pay every reward twice
  Log::i("===AdManager init");
  isInterstitialWaitTimeOK = false;
  m_AdCtr->Init();
  EventCenter::AddEvent(this, EventCenterName::RewardComplete, [this] { OnRewardComplete(); });
  EventCenter::AddEvent(this, EventCenterName::RewardClose, [this] { OnAdRewardClose(); });
  EventCenter::AddEvent(this, EventCenterName::InterstitialClose, [this] { OnInterstitialClose(); });
  EventCenter::AddEvent(this, EventCenterName::RewardFail, [this] { RewardFail(); });
  IsInit = true;
}

void AdManager::ReportIfNotInit(const char* who) const {
  if (!IsInit) LogInfo(fmt::format("{} 还未初始化!", who));
}

// The queue runs before the networks' update, so a result that a network reports during its own
// update waits for the next one.
void AdManager::Update() {
  CountDown();
  RunCallbacks();
  m_AdCtr->Update();
}

// Counts only while the paced interstitial is not yet permitted. With 0.02 s left and a frame of
// 0.03 s, the rest falls to -0.01, so the permission is given and the counter goes back to
// waitTime, 5 by default. There it stands until ShowInterstitialAd_WaitTime takes the permission
// away.
void AdManager::CountDown() {
  if (isInterstitialWaitTimeOK || interstitialAdWaitTime <= 0) return;
  interstitialAdWaitTime -= Time::Delta();
  if (interstitialAdWaitTime > 0) return;
  isInterstitialWaitTimeOK = true;
  ResetInterstitialAdWaitTime();
}

// Takes batch after batch until the queue is empty, so a job that a callback adds still runs in
// this update.
void AdManager::RunCallbacks() {
  for (auto actions = callbackQueue.TakeAll(); !actions.empty(); actions = callbackQueue.TakeAll()) {
    for (const Action& action : actions) Guarded(action);
  }
}

void AdManager::RetryInitSdk() { m_AdCtr->RetryInitSdk(); }
void AdManager::LoginAccount() { m_AdCtr->LoginAccount(); }
void AdManager::ExitGame() { m_AdCtr->OnExitGame(); }

bool AdManager::IsBannerReady() { return m_AdCtr->IsBannerReady(A_Auto); }

void AdManager::ShowBannerAd() {
  LogInfo("====显示 底部横条广告====");
  m_AdCtr->ShowBannerAd(A_Auto);
  isBannerShow = true;
}

void AdManager::HideBannerAd() {
  LogInfo("====隐藏 底部横条广告====");
  isBannerShow = false;
  m_AdCtr->HideBannerAd();
}

bool AdManager::IsCubeReady() { return m_AdCtr->IsCubeReady(A_Auto); }

void AdManager::ShowClueAd() {
  LogInfo("====显示 中间方形广告====");
  m_AdCtr->ShowClueAd(A_Auto);
}

void AdManager::HideClueAd() {
  LogInfo("====隐藏 中间方形广告====");
  m_AdCtr->HideClueAd();
}

bool AdManager::IsExpressFeedReady(ADTYPE adtype) { return m_AdCtr->IsExpressFeedReady(adtype); }
void AdManager::ShowExpressFeedAd(ADTYPE adtype) { m_AdCtr->ShowExpressFeedAd(adtype); }
void AdManager::HideExpressFeedAd() { m_AdCtr->HideExpressFeedAd(); }

bool AdManager::IsInterAdOk(ADTYPE adtype) { return m_AdCtr->IsInterAdReady(adtype); }
bool AdManager::IsInterAdOk(std::string& errorMsg) { return m_AdCtr->IsInterAdReady(errorMsg); }

void AdManager::ShowInterstitialAd(Action closeCallBack, ADTYPE adtype) {
  ReportIfNotInit("ZSDK");
  // Replaces the former callback even when the new one is empty, so a show without a callback also
  // ends the calls to the old one.
  OnAdInterstitialClose = std::move(closeCallBack);
  m_AdCtr->ShowInterstitialAd(adtype);
}

void AdManager::ShowInterstitialAd(const AdCallbacks& callbacks) {
  ReportIfNotInit("AdManager");
  m_AdCtr->ShowInterstitialAd(callbacks);
}

bool AdManager::IsFullScreenVideoAdReady() { return m_AdCtr->IsFullScreenVideoAdReady(); }
void AdManager::ShowFullScreenVideoAd() { m_AdCtr->ShowFullScreenVideoAd(); }

bool AdManager::IsInterAd_WaitTimeOk() {
  if (isInterstitialWaitTimeOK) return IsInterAdOk();
  LogInfo(fmt::format("====插页剩余等待时间==== {}", interstitialAdWaitTime));
  return false;
}

void AdManager::ShowInterstitialAd_WaitTime(Action closeCallBack) {
  // A call that comes too early drops its callback and leaves that of the show before in place.
  if (!isInterstitialWaitTimeOK)
    return LogInfo(fmt::format("====插页剩余等待时间===={}", interstitialAdWaitTime));
  // Used up whether or not a network has an advert, so the next wait starts in either case.
  isInterstitialWaitTimeOK = false;
  ShowInterstitialAd(std::move(closeCallBack), A_Auto);
}

void AdManager::SetInterstitialAdWaitTime(float t) {
  waitTime = interstitialAdWaitTime = t;
  Log::i(fmt::format("===Set InterstitialAd WaitTime:{}", t));
}

bool AdManager::IsRewardAdOk(ADTYPE adtype) { return m_AdCtr->IsRewardAdReady(adtype); }
bool AdManager::IsRewardAdOk(std::string& errorMsg) { return m_AdCtr->IsRewardAdReady(errorMsg); }

void AdManager::ShowRewardAd(RewardCallback action, ADTYPE adtype) {
  OnAdRewarded = std::move(action);
  ReportIfNotInit("ZSDK");
  m_AdCtr->ShowRewardAd(adtype);
}

void AdManager::ShowRewardAd(const AdCallbacks& callbacks) {
  ReportIfNotInit("AdManager");
  m_AdCtr->ShowRewardAd(callbacks);
}

void AdManager::ShowRewardAdConfig(RewardCallback action) {
  OnAdRewarded = std::move(action);
  m_AdCtr->ShowRewardAdConfig();
}

void AdManager::ShowRewardAd2() { m_AdCtr->ShowRewardAd2(); }

void AdManager::OnRewardComplete() {
  LogInfo("====:激励发放奖励回调!");
  // OnAdRewarded is read when the job runs, not when the event arrives, so a show made in between
  // receives the result.
  callbackQueue.Add([this] {
    UserData::GetData().AddAdRewardCompleteCount();
    Log::i(std::string("====:激励发放奖励回调! ") + (OnAdRewarded ? "有回调调函数" : "无回调函数"));
    CallIfSet(OnAdRewarded, true);
  });
}

void AdManager::OnAdRewardClose() {
  LogInfo("====:激励广告关闭回调!");
  callbackQueue.Add([this] {
    CallIfSet(OnRewardClose);
    CallIfSet(OnAdClose);
  });
}

// A failed show counts as closed too: the reward callback gets false first, and then both close
// callbacks run, so code that waits for the close can go on.
void AdManager::RewardFail() {
  LogInfo("====:激励广告错误!");
  callbackQueue.Add([this] {
    CallIfSet(OnAdRewarded, false);
    CallIfSet(OnRewardClose);
    CallIfSet(OnAdClose);
  });
}

void AdManager::OnInterstitialClose() {
  Log::i("====:插页广告关闭回调!");
  callbackQueue.Add([this] {
    CallIfSet(OnAdInterstitialClose);
    CallIfSet(OnAdClose);
  });
}

// The one message stands for both steps. Queued in this order, the reward callback runs before the
// close callbacks.
void AdManager::NativeRewardComplete(const std::string&) {
  OnRewardComplete();
  OnAdRewardClose();
}

void AdManager::AdLog(const std::string& str) { LogInfo(str); }

}  // namespace Z_SDK
