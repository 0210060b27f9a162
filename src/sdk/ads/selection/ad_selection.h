#pragma once

#include <string>
#include <vector>

#include "sdk/ads/ad_base.h"

namespace Z_SDK {

struct AdReadiness {
  bool ready = false;
  std::string names;  ///< of all networks that are ready, each followed by ","
};

/// The network that the weighted selection picked last, and how many times in a row.
struct LookCount {
  ADTYPE type = ADTYPE::A_Auto;
  int count = 0;
};

/// What the selections of all kinds of advert share.
namespace AdSelection {

/// Asks a network whether it has an advert of one kind ready.
using Question = bool (*)(AdBase& ad);

inline bool IsAnyNetwork(ADTYPE adtype) { return adtype == ADTYPE::A_Auto || adtype == ADTYPE::A_Config; }

AdReadiness AskNetworks(const AdMap& m_AdDic, ADTYPE adtype, Question isReady);
/// The network under exactly that key if it is ready, else null.
AdBase* ReadyUnderKey(const AdMap& m_AdDic, ADTYPE key, Question isReady);
/// The same, except that "any network" gives the first one that is ready.
AdBase* ReadyNetwork(const AdMap& m_AdDic, ADTYPE adtype, Question isReady);

/// Appends the registered keys that the list lacks.
void AddAdTypeToList(const AdMap& m_AdDic, std::vector<ADTYPE>& list);

/// The system's language is Simplified Chinese, which has its own preferences and weights.
bool IsChinese();

}  // namespace AdSelection
}  // namespace Z_SDK
