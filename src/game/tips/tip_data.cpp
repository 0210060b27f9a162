/*
 * Splits ids and condition strings into their parts, and finds catalogue rows by scanning the
 * vector for the first equal id.
 */
#include "game/tips/tip_data.h"

#include <algorithm>
#include <sstream>

#include "core/text/conversions.h"
#include "engine/reflect/declare.h"
#include "game/data/game_data_manager.h"

namespace Brisel1 {

RECORD(TipsInfo) { FIELDS(ID, PicName, UseGold, Condition, InScene, TipLanguage); }
RECORD(TipData) { FIELDS(TipConfig); }

int MissionOfTip(std::string_view id) { return SceneExtensions::ToInt(id.substr(0, id.find('_'))); }

bool TipsInfo::IsDone() const {
  // The added comma makes an empty condition yield one empty flag, which is looked up like any
  // other; without it the loop would not run and the row would count as done.
  std::istringstream flags(Condition + ',');
  for (std::string flag; std::getline(flags, flag, ',');) {
    if (!GameDataManager::GetOperation(flag)) return false;
  }
  return true;
}

const TipsInfo* TipData::GetTipInfoByID(std::string_view id) const {
  const auto row = std::ranges::find(TipConfig, id, &TipsInfo::ID);
  return row == TipConfig.end() ? nullptr : &*row;
}

void TipData::RemoveTipInfoByID(std::string_view id) {
  const auto row = std::ranges::find(TipConfig, id, &TipsInfo::ID);
  if (row != TipConfig.end()) TipConfig.erase(row);
}

}  // namespace Brisel1
