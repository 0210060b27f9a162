#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"

namespace Brisel1 {

/// The play position in a tip's id ("5_2" gives 5); 0 when it is no number.
int MissionOfTip(std::string_view id);

/// One row of the tip catalogue.
struct TipsInfo {
  std::string ID;
  std::string PicName;
  int UseGold = 0;
  std::string Condition;  ///< operation flags, joined by ","
  std::string InScene;
  std::string TipLanguage;  ///< text id of the title

  int GetMissionId() const { return MissionOfTip(ID); }
  /// The player has taken this step: every flag of its condition is set.
  bool IsDone() const;
};

struct TipData {
  std::vector<TipsInfo> TipConfig;

  /// Null when there is no such row.
  const TipsInfo* GetTipInfoByID(std::string_view id) const;
  void RemoveTipInfoByID(std::string_view id);
};

}  // namespace Brisel1
