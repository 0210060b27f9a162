/*
 * Binds one advert unit to the event stream that the SDK plugin sends for a whole kind of advert.
 * Subscribe picks out the unit's own events, and NoteLoad stores the advert, its revenue or the
 * failure before the derived class reacts in OnAdEvent. Show later describes the advert from that
 * stored record.
 */
#include "sdk/ads/max/max_sdk_unit.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "sdk/ads/max/max_sdk_adapter.h"

namespace Z_SDK {

void MaxSdkUnit::Subscribe() {
  MaxSdk::Plugin()->Subscribe(kind_, [this](const MaxSdk::AdEvent& event) {
    if (event.adUnitId != adUnitId) return;
    NoteLoad(event);
    OnAdEvent(event);
  });
}

void MaxSdkUnit::NoteLoad(const MaxSdk::AdEvent& event) {
  if (event.type == MaxSdk::AdEvent::Type::Loaded) {
    loadedAd_ = event.ad;
    m_ecpm = MaxSdkAdapter::EcpmOf(event.ad);
    loadErrorMessage_.clear();
  } else if (event.type == MaxSdk::AdEvent::Type::LoadFailed) {
    loadErrorMessage_ = fmt::format("errorCode:{}  errorMessage:{}", event.error.code, event.error.message);
  }
}

void MaxSdkUnit::Load() const { MaxSdk::Plugin()->Load(kind_, adUnitId); }

bool MaxSdkUnit::IsLoaded() const { return !adUnitId.empty() && MaxSdk::Plugin()->IsReady(kind_, adUnitId); }

void MaxSdkUnit::Show() {
  const bool isReward = kind_ == MaxSdk::AdKind::Rewarded;
  // The callback is copied first, so one that replaces `callbacks` does not destroy itself while
  // it runs.
  if (const auto startShow = callbacks.startShow) startShow(MaxSdkAdapter::GetAdInfo(loadedAd_, isReward));
  MaxSdkAdapter::SendAdShow(adUnitId, loadedAd_, isReward);
  MaxSdk::Plugin()->Show(kind_, adUnitId);
}

void MaxSdkUnit::ReportReward(AdCallbacks::Callback callback, const MaxSdk::Ad& ad) {
  // What the caller throws must not keep the unit from loading its next advert.
  if (callback) Guarded([&] { callback(MaxSdkAdapter::GetAdInfo(ad, true)); });
}

}  // namespace Z_SDK
