#pragma once

#include <cstdint>
#include <string>

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/time/routine.h"
#include "game/data/game_platform.h"
#include "game/data/names.h"

namespace Brisel1 {

/// The boot object: it starts the game, and leads from the title into missions and back.
class GameManager : public Component {
 public:
  /// The answer of the maker's game-list service.
  struct AdInfo {
    bool showInters = true;
    std::string chinaView, moregame;
    std::int64_t time = 0;
  };

  static constexpr int m_MaxMissionIndex = kMissionCount;

  static GameManager& Instance();

  GamePlatform m_Platform = GamePlatform::Google;
  /// A mission has been started in this run.
  bool isInit = false;
  int BackMission = 0;

  /// The start-up after the privacy step: the SDK, the bundles, and then `Init`.
  void ShowLogo();
  void Init();

  /// Also restarts the mission that is open.
  void StartMission(MissionName MissionIndex);
  void BackToStart();
  void GoNext();

  void ServerBackInfo(const AdInfo& info);
  void QuitBackInfo(const AdInfo& /*info*/) {}

  void OnCreate() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine WaitForLoadAllAssetBundles();
  bool PausesInBackground() const;
};

}  // namespace Brisel1
