/*
 * Keeps two lists side by side: the catalogue rows parsed from a JSON asset, and the ids of
 * unlocked tips kept in a save file. Init fills both, the queries filter them by mission, and
 * AddUnLock is what makes the id list grow.
 */
#include "game/tips/tip_manager.h"

#include <algorithm>

#include "core/json/serialization.h"
#include "engine/assets/asset_types.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "game/data/file_manager.h"

namespace Brisel1 {

namespace {

constexpr char kFile[] = "GameTips";

}  // namespace

TipManager& TipManager::Instance() {
  auto& instance = RunLocal<Ref<TipManager>>();
  if (!instance) {
    Node& node = Node::Create("TipManager");
    node.persistent = true;
    instance = node.AddComponent<TipManager>();
  }
  return *instance;
}

void TipManager::Init(const TextAssetPtr& textAsset) {
  try {
    // When parsing throws, the old catalogue and the old id list both stay, because the return
    // comes before the clear.
    m_TipData = textAsset ? FromJson<TipData>(textAsset->text) : TipData();
  } catch (const std::exception&) {
    return LogError("提示配置文件错误!");
  }
  m_GameTips.clear();
  // The list is already empty here, so a save that cannot be parsed means no unlocked tips, while
  // the new catalogue stays in use.
  try {
    const std::string saved = FileManager::ReadFile(kFile);
    if (!saved.empty()) m_GameTips = Serialization<std::string>::FromJson(saved).ToList();
    std::erase(m_GameTips, "");  // a null in the list names no tip
  } catch (const std::exception& error) {
    LogWarning(error.what());
  }
}

std::vector<TipsInfo> TipManager::GetNowMissionAllTipsInfo(int mission) const {
  std::vector<TipsInfo> rows;
  std::ranges::copy_if(m_TipData.TipConfig, std::back_inserter(rows),
                       [mission](const TipsInfo& row) { return row.GetMissionId() == mission; });
  return rows;
}

std::vector<std::string> TipManager::GetMissionAreadyBuyTips(int mission) const {
  std::vector<std::string> ids = m_GameTips;
  std::erase_if(ids, [mission](const std::string& id) { return MissionOfTip(id) != mission; });
  return ids;
}

bool TipManager::IsUnLock(const std::string& ID) const {
  return std::ranges::find(m_GameTips, ID) != m_GameTips.end();
}

bool TipManager::AddUnLock(const std::string& ID) {
  // An id already in the list is neither added twice nor written again.
  if (!IsUnLock(ID)) {
    m_GameTips.push_back(ID);
    FileManager::WriteFile(kFile, Serialization<std::string>(m_GameTips).ToJson());
  }
  return true;
}

}  // namespace Brisel1
