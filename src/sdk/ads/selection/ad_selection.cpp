/*
 * Answers, for whichever kind of advert the passed question stands for, which registered networks
 * are ready, and finds one to use. The functions keep no state and ask the networks afresh on each
 * call. The pointers they return still belong to the map.
 */
#include "sdk/ads/selection/ad_selection.h"

#include <algorithm>

#include "engine/app/app.h"

namespace Z_SDK::AdSelection {

AdReadiness AskNetworks(const AdMap& m_AdDic, ADTYPE adtype, Question isReady) {
  AdReadiness readiness;
  for (const auto& [key, ad] : m_AdDic) {
    if (!isReady(*ad)) continue;
    readiness.names += NameOf(key) + ",";
    // The names are collected whatever type was asked for. If only A_GDT is ready, asking for
    // A_Admob gives false but still names A_GDT.
    readiness.ready |= IsAnyNetwork(adtype) || key == adtype;
  }
  return readiness;
}

AdBase* ReadyUnderKey(const AdMap& m_AdDic, ADTYPE key, Question isReady) {
  const auto* ad = m_AdDic.Find(key);
  return ad && isReady(**ad) ? ad->get() : nullptr;
}

AdBase* ReadyNetwork(const AdMap& m_AdDic, ADTYPE adtype, Question isReady) {
  if (!IsAnyNetwork(adtype)) return ReadyUnderKey(m_AdDic, adtype, isReady);
  for (const auto& [key, ad] : m_AdDic) {
    if (isReady(*ad)) return ad.get();
  }
  return nullptr;
}

void AddAdTypeToList(const AdMap& m_AdDic, std::vector<ADTYPE>& list) {
  for (const auto& [key, ad] : m_AdDic) {
    if (std::ranges::count(list, key) == 0) list.push_back(key);
  }
}

bool IsChinese() { return App::Current().host().device().language == "zh"; }

}  // namespace Z_SDK::AdSelection
