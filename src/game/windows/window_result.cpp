/*
 * Shows how a mission ended and saves the result. The static Succ, Fail and PassAll open the
 * window first and then apply one outcome to it. The outcome is stored nowhere but in which panel
 * is active, and ShownOutcome reads it back from there. Progress is written in Success, the met
 * ending in WhichFail and the finished game in PassAllLevel. The buttons then lead to a mission,
 * the start, the gallery or a web page.
 */
#include "game/windows/window_result.h"

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "game/boot/game_manager.h"
#include "game/boot/start_talking_data.h"
#include "game/data/app_const.h"
#include "game/data/game_clock.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/sound/sound_manager.h"
#include "game/text/language_manager.h"
#include "game/ui/extension.h"
#include "game/ui/ui_root.h"
#include "game/windows/links.h"
#include "game/windows/screen_shape.h"
#include "game/windows/storefront.h"
#include "game/windows/window_collect.h"
#include "game/windows/window_manager.h"
#include "sdk/ads/ad_manager.h"

namespace Brisel1 {

using Z_SDK::AdManager;

COMPONENT(Window_Result, WindowBase) {
  FIELDS(m_NextGo, m_NextLevelText, NextLevelSprites, NextClickEffect, m_ResultGos, SuccessImage, FailImage,
         PassLevelPanel, EndingHolder, EndingName, NewImage, ProgressText, MoreText, MoreGameText,
         OtherGameText, MoreGameImage, MoreGameSprites, MoreGamePanel, BackButton, BtnTapTap, LikeButton,
         MoreGameButton, OtherGameButton);
  HANDLERS(Btn_Next, Btn_Restart, Btn_Other, Btn_Collect, Btn_Like, Btn_MoreGame, Btn_CloseMoreGame,
           Btn_OtherGame, Btn_Taptap, Btn_Weibo);
}

namespace {

// Positions in m_ResultGos, so the order here must match the order of that list.
enum Group { kSuccessGroup, kFailGroup };

// Btn_MoreGame counts up from this id, so the names need consecutive ids: 183, 184, 185 for three
// entries.
constexpr int kFirstOtherGameText = 183;

// Null until the window has been opened once; asking does not create it.
const Window_Result* FindResult() {
  return WindowManager::Instance().GetWindow<Window_Result>(WindowName::Window_Result);
}

// Counted from 0. A mission must be current, as the pointer is followed unchecked.
int CurrentMission() { return static_cast<int>(MissionManager::Instance().m_MissionNow->m_MissionName); }

void StartMission(int mission) { GameManager::Instance().StartMission(static_cast<MissionName>(mission)); }

/// Where the game is rated on this platform; empty where it is not.
std::string RatingPage() {
  switch (GameDataManager::m_Platform()) {
    case GamePlatform::Taptap: return AppConst::Urls().LikeTapUrl;
    case GamePlatform::Google: return AppConst::Urls().LikeUrl;
    case GamePlatform::P3839: return MakerLinks::Get().P3839Game;
    default: return {};
  }
}

// Decides both whether the more-games button shows and what it does, so ShowLinks and Btn_MoreGame
// cannot disagree.
bool HasMoreGamePanel() { return IsPlatform(GamePlatform::Taptap, GamePlatform::Google); }

/// Where the more-games button leads on a platform without the panel; empty for nowhere.
std::string MoreGamePage() {
  return GameDataManager::m_Platform() == GamePlatform::P3839 ? MakerLinks::Get().P3839Maker : "";
}

}  // namespace

Window_Result& Window_Result::OpenWindow() {
  return WindowManager::Instance().OpenWindow<Window_Result>(WindowName::Window_Result);
}

// Success has saved the progress before any advert is asked for.
void Window_Result::Succ() {
  OpenWindow().Success();
  if (!GameDataManager::IsWhiteBag()) {
    AdManager::Instance().HideBannerAd();
    AdManager::Instance().ShowClueAd();
  }
  if (ShowsExtraAdverts()) AdManager::Instance().ShowInterstitialAd();
}

void Window_Result::Fail(int FailIndex) {
  auto& window = OpenWindow();
  window.Failed();
  window.WhichFail(FailIndex);
  if (ShowsExtraAdverts()) AdManager::Instance().ShowInterstitialAd();
}

void Window_Result::Fail() { OpenWindow().Failed(); }

void Window_Result::PassAll() {
  OpenWindow().PassAllLevel();
  AdManager::Instance().HideBannerAd();
  AdManager::Instance().HideClueAd();
}

// The pass-all panel is tested first because PassAllLevel leaves the two result groups as they
// were, so one of them may still be active beneath it.
Window_Result::Outcome Window_Result::ShownOutcome() {
  const auto* window = FindResult();
  if (!window) return Outcome::None;
  if (window->PassLevelPanel->IsActiveInHierarchy()) return Outcome::PassAll;
  if (window->m_ResultGos.at(kFailGroup)->IsActiveInHierarchy()) return Outcome::Fail;
  return window->m_ResultGos.at(kSuccessGroup)->IsActiveInHierarchy() ? Outcome::Success : Outcome::None;
}

// A Fail outcome implies that the window exists, so FindResult needs no second null check.
int Window_Result::ShownEnding() { return ShownOutcome() == Outcome::Fail ? FindResult()->m_Before : -1; }

void Window_Result::Init(WindowName Name) {
  WindowBase::Init(Name);
  ShowLinks();
}

void Window_Result::Open() {
  WindowBase::Open();
  UIRoot::Instance().m_LoadingBg->hitTarget = false;
  // A mission can end in the very frame in which it is stopped, and then nothing else would let it go.
  GameClock::ReleaseAll();
  // At every opening, because a desktop window can change its shape.
  for (Node* picture : {SuccessImage, FailImage}) {
    // On a tall screen the picture keeps its full size and sits 85 units off the centre; on other
    // shapes it is centred at 0.8 of its size.
    picture->position = IsTallScreen() ? Vec2{0, -85} : Vec2{};
    picture->scale = IsTallScreen() ? Vec2{1, 1} : Vec2{0.8f, 0.8f};
  }
  ProgressText->text = GetText(168);
  MoreText->text = GetText(169);
  // Languages count from 1 and sprites from 0: language 2 takes sprite 1. A language without a
  // sprite throws.
  m_NextLevelText->ShowNative(NextLevelSprites.at(LanguageManager::Instance().m_LanguageNow - 1));
}

// WhichFail only ever turns the new mark on, so without this it would still show at the next
// ending, even one already collected.
void Window_Result::Close() {
  WindowBase::Close();
  NewImage->SetActive(false);
}

void Window_Result::ShowLinks() {
  LikeButton->SetActive(!RatingPage().empty());
  BtnTapTap->SetActive(!RatingPage().empty());
  const bool hasOtherGames = ShowOtherGameButtons(OtherGameButton);
  MoreGameButton->SetActive(HasMoreGamePanel() ? hasOtherGames : !MoreGamePage().empty());
}

// Progress only moves forward. With 3 saved, passing mission 3 gives 3 < 4, so 4 is saved and
// level 5 is reported, which is mission 4 counted from 1. Replaying mission 1 with 4 saved gives 4
// < 2, and nothing is written.
void Window_Result::Success() {
  const int mission = CurrentMission();
  if (GameDataManager::Mission() < mission + 1) {
    GameDataManager::SetMission(mission + 1);
    StartTalkingData::Instance().SetLevel(mission + 2);
    LogInfo("升级   " + std::to_string(mission + 2));
  }
  PassLevelPanel->SetActive(false);
  m_ResultGos.at(kSuccessGroup)->SetActive(true);
  m_ResultGos.at(kFailGroup)->SetActive(false);
  m_NextGo->SetActive(true);
  Play(effect_success);
  // Only the very first mission points the player to the next button. The other branch has to hide
  // the effect again, because the window is reused.
  if (mission == 0) {
    Visiable(NextClickEffect);
  } else {
    InVisiable(NextClickEffect);
  }
}

void Window_Result::Failed() {
  m_ResultGos.at(kFailGroup)->SetActive(true);
  m_ResultGos.at(kSuccessGroup)->SetActive(false);
  PassLevelPanel->SetActive(false);
  Play(effect_failed);
}

// Pictures are built on first use and kept; the reference into m_FailAnim is what stores the new
// one. The index is checked by at before anything changes. The old picture is hidden before the
// new one is shown, and that order matters when the same ending comes twice in a row: the other
// way round, it would end up hidden.
void Window_Result::WhichFail(int FailIndex) {
  Ref<Node>& picture = m_FailAnim.at(FailIndex);
  if (m_Before >= 0) m_FailAnim[m_Before]->SetActive(false);
  if (!picture) picture = Endings::AddPicture(FailIndex, *EndingHolder, Endings::Motion::Moving);
  picture->SetActive(true);
  EndingName->text = Endings::Name(FailIndex);
  m_Before = ClickFail = FailIndex;
  if (Endings::Collect(FailIndex)) NewImage->SetActive(true);
}

// Lays the panel over whatever result is showing. Success and Failed turn it off again.
void Window_Result::PassAllLevel() {
  if (IsWesternStore()) MoreGameImage->ShowNative(MoreGameSprites.at(0));
  if (IsCommunityStore()) MoreGameImage->ShowNative(MoreGameSprites.at(1));
  if (GameDataManager::m_Platform() == GamePlatform::P3839) BtnTapTap->SetActive(false);
  SetBackButtonScale();
  PassLevelPanel->SetActive(true);
  Play(effect_success);
  // The title reads this same key to clear the marks from its missions, so the spelling must match
  // the one there.
  GameDataManager::MarkSetting("PassAllLevel");
}

void Window_Result::SetBackButtonScale() { PlaceCornerButton(*BackButton, {30, -30}); }

void Window_Result::Btn_Next() {
  Play(effect_button);
  Close();
  StartMission(CurrentMission() + 1);
}

void Window_Result::Btn_Restart() {
  Play(effect_button);
  Close();
  StartMission(CurrentMission());
}

void Window_Result::Btn_Other() {
  Play(effect_button);
  GameManager::Instance().BackToStart();
  Close();
}

void Window_Result::Btn_Collect() {
  AdManager::Instance().HideClueAd();
  NewImage->SetActive(false);
  auto& gallery = WindowManager::Instance().OpenWindow<Window_Collect>(WindowName::Window_Collect);
  // ClickFail is -1 until an ending has been shown; the gallery then opens without one picked.
  if (ClickFail >= 0) gallery.Btn_UnLockClick(ClickFail);
}

void Window_Result::Btn_Like() {
  Play(effect_button);
  OpenPage(RatingPage());
}

void Window_Result::Btn_MoreGame() {
  Play(effect_button);
  // Without the panel this button is shown only if MoreGamePage has an address, so the page is
  // there to open.
  if (!HasMoreGamePanel()) return OpenPage(MoreGamePage());
  MoreGameText->text = GetText(144);
  int id = kFirstOtherGameText;
  for (Text* name : OtherGameText) name->text = GetText(id++);
  MoreGamePanel->SetActive(true);
}

void Window_Result::Btn_CloseMoreGame() {
  Play(effect_button);
  MoreGamePanel->SetActive(false);
}

void Window_Result::Btn_OtherGame(int index) {
  Play(effect_button);
  OpenPage(OtherGamePage(index));
}

void Window_Result::Btn_Taptap() { Play(effect_button); }
void Window_Result::Btn_Weibo() { Play(effect_button); }

}  // namespace Brisel1
