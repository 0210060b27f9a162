#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_fwd.h"
#include "engine/scene/component.h"
#include "game/tips/tip_data.h"

namespace Brisel1 {

/// The tip catalogue, and which tips the player has unlocked. Missions are given by play position.
class TipManager : public Component {
 public:
  static TipManager& Instance();

  /// Reads the catalogue (null: there is none) and the saved list of unlocked tips.
  void Init(const TextAssetPtr& textAsset);

  const std::vector<TipsInfo>& GetAllTipsInfo() const { return m_TipData.TipConfig; }
  /// In table order.
  std::vector<TipsInfo> GetNowMissionAllTipsInfo(int mission) const;
  const TipsInfo* GetTipInfoByID(const std::string& id) const { return m_TipData.GetTipInfoByID(id); }

  /// In the order in which they were unlocked.
  std::vector<std::string> GetMissionAreadyBuyTips(int mission) const;
  bool IsUnLock(const std::string& ID) const;
  /// Saves at once. Always true.
  bool AddUnLock(const std::string& ID);
  static bool AddUnLockTip(const std::string& ID) { return Instance().AddUnLock(ID); }

 private:
  TipData m_TipData;
  std::vector<std::string> m_GameTips;
};

}  // namespace Brisel1
