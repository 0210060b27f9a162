/*
 * Draws a ready network by weight and stops one network from being picked too often in a row.
 * ChooseByWeight uses the configured candidates and updates the caller's count, which must
 * therefore be kept between calls. Past the limit it turns to DrawExcluding, which uses the fixed
 * weights instead.
 */
#include "sdk/ads/selection/weighted_choice.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/reflect/type.h"

namespace Z_SDK::AdSelection {

using enum ADTYPE;

ADTYPE ChooseByWeight(const WeightedKind& kind, LookCount& lookCount) {
  std::vector<ItemRandomObject> candidates = kind.candidates;
  std::erase_if(candidates, [&](const ItemRandomObject& entry) { return !kind.isReady(entry.adtype); });

  ADTYPE choice = A_Auto;
  std::string report;
  if (!candidates.empty()) {
    const ItemRandomObject pick = AdRandomCtr::GetItemRandom3(candidates);
    choice = pick.adtype;
    lookCount = {choice, lookCount.type == choice ? lookCount.count + 1 : 1};
    // With a limit of 2, the third equal pick in a row brings the count to 3 and is replaced. The
    // count is then cleared, so the replacement itself is not counted.
    if (lookCount.count > kind.repeatLimit) {
      choice = DrawExcluding(pick.adtype, kind.isReady);
      lookCount = {};
    }
    report = fmt::format("随机命中:{}  {}:{} 播放次数: {}", pick.name, kind.counterLogName,
                         NameOf(lookCount.type), lookCount.count);
  }
  LogInfo(fmt::format("{}   {}: {}", report, kind.choiceLogName, NameOf(choice)));
  return choice;
}

ADTYPE DrawExcluding(ADTYPE excluded, const IsReadyFor& isReady) {
  std::vector<ItemRandomObject> candidates;
  for (int index = 0; const Enum::Member& member : FindEnum(typeid(ADTYPE))->members) {
    const auto adtype = static_cast<ADTYPE>(member.value);
    if (adtype != excluded && isReady(adtype)) {
      candidates.push_back({{GetAdLoacWeight(adtype)}, index, NameOf(adtype), adtype});
    }
    ++index;
  }
  // The draw needs a list that is not empty, hence A_Auto when nothing qualifies.
  return candidates.empty() ? A_Auto : AdRandomCtr::GetItemRandom3(candidates).adtype;
}

int GetAdLoacWeight(ADTYPE adtype) {
  if (adtype == A_Admob) return 50;
  return adtype == A_GDT || adtype == A_TTAd ? 30 : 10;
}

}  // namespace Z_SDK::AdSelection
