/*
 * Takes the game from start-up to the title, and from there into missions and back. `OnCreate`
 * continues with `ShowLogo` once the authentication step calls back; that starts the routine which
 * loads the bundles and then runs `Init`. Later, `StartMission`, `GoNext` and `BackToStart` switch
 * between missions and title, while `OnApplicationPause` stops the game clock when the app is
 * left. `BackMission` tells the title window which mission was left last.
 */
#include "game/boot/game_manager.h"

#include <algorithm>
#include <stdexcept>

#include "assets/asset.h"
#include "engine/app/app.h"
#include "engine/assets/template.h"
#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/boot/logo_transition.h"
#include "game/boot/start_talking_data.h"
#include "game/data/game_clock.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/sound/sound_manager.h"
#include "game/text/language_manager.h"
#include "game/ui/ui_root.h"
#include "game/windows/storefront.h"
#include "game/windows/window_manager.h"
#include "game/windows/window_pause.h"
#include "game/windows/window_start.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/facade/zsdk.h"
#include "sdk/identity/authentication_flow.h"

namespace Brisel1 {

ENUM(GamePlatform, Taptap, Google, Ios, MaoZhua, P233, P3839, P360GameHall, P18Game, Oppo, Vivo, IsWhiteBag);
COMPONENT(GameManager, Component) { FIELDS(m_Platform); }

GameManager& GameManager::Instance() { return *RunLocal<Ref<GameManager>>(); }

Node& BootObject() { return GameManager::Instance().node(); }

void GameManager::OnCreate() {
  // Comes before everything else because `Instance` and `BootObject` dereference this reference,
  // and each `BootComponent` attaches itself to the boot object on first use.
  RunLocal<Ref<GameManager>>() = this;
  Host& host = App::Current().host();
  host.SetFrameRate(60);
  host.SetBackgroundLoadingPriority(ThreadPriority::High);
  host.SetRunInBackground(true);
  GameDataManager::m_Platform() = m_Platform;
  Z_SDK::Authentication_Flow::Init([this] { ShowLogo(); });
}

void GameManager::ShowLogo() {
  Z_SDK::ZSDK::Instance().Init();
  WaitForLoadAllAssetBundles();
  if (m_Platform == GamePlatform::IsWhiteBag) GameDataManager::IsWhiteBag() = true;
}

Routine GameManager::WaitForLoadAllAssetBundles() {
  co_await AssetBundleManager::Instance().Init();

  std::vector<std::string> names;
  for (const Enum::Member& bundle : FindEnum(typeid(AssetBundleNames))->members)
    names.emplace_back(bundle.name);
  // Shared with the callback rather than captured by reference, so the flag stays valid even if
  // the callback outlives this routine.
  const auto loaded = std::make_shared<bool>(false);
  AssetBundleManager::Instance().LoadAssetBundleAsync(names, [loaded] { *loaded = true; });
  while (!*loaded) co_await NextFrame{};

  // The game plays on without its sounds; without the rest the player would face an empty window.
  try {
    for (const std::string& name : names) {
      // A missing "sounds" is skipped, while a missing "prefabs" throws and ends in the abort
      // below. The same handler catches what `Init` throws, for instance when a template is
      // missing.
      if (name == "sounds" || Asset::HasAb(name)) continue;
      throw std::runtime_error("The bundle \"" + name + "\" is missing or damaged");
    }
    Init();
  } catch (const std::exception& error) {
    App::Current().Abort(error.what());
  }
}

void GameManager::Init() {
  // The UI root has to exist first: the logo is placed in one of its panels, and
  // `GameDataManager::Init` shows a message through it when a save is damaged.
  Spawn<UIRoot>(*LoadPrefab("UIRoot"), nullptr).Init();
  WindowManager::Instance().Init();
  MissionManager::Instance().Init();
  SoundManager::Instance().Init();
  LanguageManager::Instance().RefreshTexts();
  GameDataManager::Init();
  // The logo waits for this flag before it fades out and opens the title, so the title appears
  // only after the managers and the data above are set up.
  LogoTransition::OpenLogoTransition().IsGoStartWindow = true;
  StartTalkingData::Instance().Init();
}

void GameManager::StartMission(MissionName MissionIndex) {
  WindowManager& windows = WindowManager::Instance();
  windows.CloseWindow(WindowName::Window_Start);
  // Stops left over from the mission before, such as that of a pause window, would otherwise keep
  // the new mission's time at zero.
  GameClock::ReleaseAll();
  MissionManager::Instance().OpenMission(MissionIndex);
  auto& bag = windows.OpenWindow<Window_Bag>(WindowName::Window_Bag);
  if (MissionIndex == MissionName::Mission1) {
    bag.Btn_CloseBtnTip();
  } else {
    bag.Btn_OpenBtnTip();
    Z_SDK::ZSDK::Instance().StartNetWorkCheck = true;
  }
  isInit = true;
}

void GameManager::BackToStart() {
  MissionManager& missions = MissionManager::Instance();
  if (missions.m_MissionNow) {
    // Read while the mission is still open. If none is open, the value from the last time stays
    // and is shown again.
    BackMission = std::min(static_cast<int>(missions.m_MissionNow->m_MissionName), m_MaxMissionIndex);
  }
  missions.CloseMissionNow();
  GameClock::ReleaseAll();
  WindowManager::Instance().CloseWindow(WindowName::Window_Bag);
  WindowManager::Instance()
      .OpenWindow<Window_Start>(WindowName::Window_Start)
      .RefreshMissionInfo(BackMission);
}

void GameManager::GoNext() {
  MissionManager& missions = MissionManager::Instance();
  if (!missions.m_MissionNow) return;
  const int next = static_cast<int>(missions.m_MissionNow->m_MissionName) + 1;
  // From the last mission, index `m_MaxMissionIndex` - 1, the next index equals the limit and the
  // call does nothing.
  if (next < m_MaxMissionIndex) missions.OpenMission(static_cast<MissionName>(next));
}

void GameManager::ServerBackInfo(const AdInfo& /*info*/) {
  GameDataManager::ServerBackInfo() = true;
  GameDataManager::IsShowAd() = true;
}

bool GameManager::PausesInBackground() const {
  using enum WindowName;
  if (!isInit) return false;
  // While one of these windows is shown, leaving the app does not stop the clock, so coming back
  // does not open the pause window either.
  for (const WindowName name : {Window_Start, Window_Result, Window_Pause, Window_AlreadyBuyTip}) {
    if (WindowManager::Instance().IsShown(name)) return false;
  }
  return (ShowsExtraAdverts() && GameDataManager::IsInGame()) || Z_SDK::AdManager::Instance().CanShowPause();
}

// Whatever changes while the player is away, coming back opens the pause window exactly when leaving stopped
// the game.
void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    if (PausesInBackground()) GameClock::Hold(Stop::Away);
  } else if (GameClock::IsHeld(Stop::Away)) {
    // Opened before the release, so that the clock is still stopped while the window is set up and
    // no mission time slips through in between.
    WindowManager::Instance().OpenWindow(WindowName::Window_Pause);
    GameClock::Release(Stop::Away);
  }
}

}  // namespace Brisel1
