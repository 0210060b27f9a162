/*
 * Passes advert requests on to one of two bridges. Calls that take an ADTYPE or nothing go to
 * m_IAd; without it a query gives false and a show or hide reaches no network. Calls that take
 * callbacks or an error text go to m_INewAd, after a check that logs its absence. Some shows also
 * raise an event or add to the user's counters on the way.
 */
#include "sdk/ads/ad_base.h"

#include <algorithm>

#include "core/events/event_center.h"
#include "core/log/log.h"
#include "core/user/user_data.h"

namespace Z_SDK {

using enum ADTYPE;

// One empty id is enough, and several still give a single warning; an empty list gives none.
void AdBase::CheckID(ADTYPE adType, const std::vector<std::string>& appID) {
  if (std::ranges::any_of(appID, &std::string::empty))
    ShowConfigWarning("未配置 " + NameOf(adType) + " 相关ID");
}

bool AdBase::WarnIfTaken(ADTYPE adType, const AdMap& dic) {
  if (dic.contains(adType)) Log::w("== 已经创建过了:" + NameOf(adType));
  return dic.contains(adType);
}

// Whatever type the caller names, the bridge gets A_Auto; the reward and feed calls further down
// pass the type on.
bool AdBase::IsBannerReady(ADTYPE) { return m_IAd && m_IAd->IsBannerReady(A_Auto); }

void AdBase::ShowBannerAd(ADTYPE) {
  if (m_IAd) m_IAd->ShowBannerAd(A_Auto);
}

void AdBase::HideBannerAd() {
  if (m_IAd) m_IAd->HideBannerAd();
}

bool AdBase::IsCubeReady(ADTYPE) { return m_IAd && m_IAd->IsCubeReady(A_Auto); }

void AdBase::ShowClueAd(ADTYPE) {
  if (m_IAd) m_IAd->ShowClueAd(A_Auto);
}

void AdBase::HideClueAd() {
  if (m_IAd) m_IAd->HideClueAd();
}

bool AdBase::IsInterAdReady(ADTYPE) { return m_IAd && m_IAd->IsInterAdReady(A_Auto); }

bool AdBase::IsInterAd_WaitTimeReady(ADTYPE adtype) {
  return m_IAd && m_IAd->IsInterAd_WaitTimeReady(adtype);
}

void AdBase::ShowInterstitialAd_WaitTime(ADTYPE adtype) {
  if (m_IAd) m_IAd->ShowInterstitialAd_WaitTime(adtype);
}

void AdBase::ShowInterstitialAd(ADTYPE adtype) {
  // The event carries this object's registry key adType, not the adtype asked for, which goes only
  // to the bridge.
  EventCenter::SendEvent(EventCenterName::PlayInterstitialName, NameOf(adType));
  UserData::GetData().AddAdInterCount();
  if (m_IAd) m_IAd->ShowInterstitialAd(adtype);
}

bool AdBase::IsRewardAdReady(ADTYPE adtype) { return m_IAd && m_IAd->IsRewardAdReady(adtype); }

void AdBase::ShowRewardAd(ADTYPE adtype) {
  EventCenter::SendEvent(EventCenterName::PlayVideoName, NameOf(adType));
  UserData::GetData().AddAdRewardCount();
  if (m_IAd) m_IAd->ShowRewardAd(adtype);
}

void AdBase::ShowRewardAdConfig() {
  if (m_IAd) m_IAd->ShowRewardAdConfig();
}

void AdBase::ShowRewardAd2() {
  if (m_IAd) m_IAd->ShowRewardAd2();
}

bool AdBase::IsFullScreenVideoAdReady() { return m_IAd && m_IAd->IsFullScreenVideoAdReady(); }

void AdBase::ShowFullScreenVideoAd() {
  // Goes out under the interstitial's event name; no counter is raised here.
  EventCenter::SendEvent(EventCenterName::PlayInterstitialName, NameOf(adType));
  if (m_IAd) m_IAd->ShowFullScreenVideoAd();
}

void AdBase::ShowExpressFeedAd(ADTYPE adtype) {
  if (m_IAd) m_IAd->ShowExpressFeedAd(adtype);
}

void AdBase::HideExpressFeedAd() {
  if (m_IAd) m_IAd->HideExpressFeedAd();
}

bool AdBase::IsExpressFeedReady(ADTYPE adtype) { return m_IAd && m_IAd->IsExpressFeedReady(adtype); }

void AdBase::OnExitGame() {
  if (m_IAd) m_IAd->OnExitGame();
}

bool AdBase::CheckCallbackBridge() const {
  if (!m_INewAd) Log::e("== m_INewAd is null");
  return m_INewAd != nullptr;
}

bool AdBase::IsInterAdReady(std::string& errorMsg) {
  // Clears any text left from an earlier query; without a bridge the answer is false and the text
  // stays empty.
  errorMsg.clear();
  return CheckCallbackBridge() && m_INewAd->IsInterstitialAdReady(errorMsg);
}

void AdBase::ShowInterstitialAd(const AdCallbacks& callbacks) {
  // Leaves before the count, so a show without a bridge is not counted.
  if (!CheckCallbackBridge()) return;
  UserData::GetData().AddAdInterCount();
  m_INewAd->ShowInterstitialAd(callbacks);
}

bool AdBase::IsRewardAdReady(std::string& errorMsg) {
  errorMsg.clear();
  return CheckCallbackBridge() && m_INewAd->IsRewardAdReady(errorMsg);
}

void AdBase::ShowRewardAd(const AdCallbacks& callbacks) {
  if (!CheckCallbackBridge()) return;
  UserData::GetData().AddAdRewardCount();
  m_INewAd->ShowRewardAd(callbacks);
}

}  // namespace Z_SDK
