/*
 * Runs the title screen and its level select. Opening redraws progress, options and links from
 * saved data and from the platform. Picking a mission goes through RefreshMissionInfo, which
 * stores it in m_NowSelect, and the start button launches what is stored there. A sign shrinks
 * when its mission is closed, and that tween is kept so that a new selection can cancel it. Until
 * the tutorial flag is set, pointers lead a new player from step to step.
 */
#include "game/windows/window_start.h"

#include <algorithm>
#include <array>

#include "core/platform/build_setting.h"
#include "engine/assets/resources.h"
#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tweens.h"
#include "engine/ui/scroll_view.h"
#include "game/boot/game_manager.h"
#include "game/data/file_manager.h"
#include "game/data/game_data_manager.h"
#include "game/sound/sound_manager.h"
#include "game/text/language_manager.h"
#include "game/ui/extension.h"
#include "game/windows/links.h"
#include "game/windows/options.h"
#include "game/windows/screen_shape.h"
#include "game/windows/storefront.h"
#include "game/windows/window_manager.h"
#include "sdk/facade/game_link.h"
#include "sdk/identity/authentication_flow.h"

namespace Brisel1 {

COMPONENT(Window_Start, WindowBase) {
  FIELDS(m_MissionLock, m_MissionBigSign, m_MissionBigSignMask, m_MissionSelectGo, m_MissionInfo,
         m_MissionCollectInfo, MissionContent, m_MissionText, m_NowSelectMission, m_NowSelectMissionNoCollect,
         m_NowSelectMissionCollect, Title, m_Sound, m_SoundSprites, m_LanguageText, MoreGameImage,
         MoreGameSprites, BackButton, CollectButton, FirstClick);
  FIELDS(LikeButton, MoreGameButton, TaptapButton, WeiboButton, AgeTipButton, DeveloperButtons,
         OtherGameButton);
  HANDLERS(Btn_SelectMission, Btn_MissionSelect, Btn_MissionSelectClose, Btn_MissionClick, CloseSelectMission,
           Btn_Back, Btn_SoundClick, Btn_LanguageClick, Btn_Setting, Btn_Collect, Btn_Like, Btn_MoreGame,
           Btn_OtherGame, Btn_Taptap, Btn_Weibo, Btn_AgeTip, Btn_UnLockMission, Btn_LockMission);
}

namespace {

/// How many different ways there are to fail each mission.
constexpr std::array m_MissionCollectCount{0, 1, 1, 2, 2, 2, 3, 3, 4, 2, 3, 2, 4,
                                           2, 2, 2, 6, 2, 3, 2, 2, 2, 3, 4, 4, 5};
// Stops the build when missions and counts no longer match. The table has 26 entries, so
// kLastMission is 25.
static_assert(m_MissionCollectCount.size() == kMissionCount);
constexpr int kLastMission = kMissionCount - 1;

// Positions in FirstClick, in the order in which a new player meets the pointers.
enum Pointer { kToLevelSelect, kToEntry, kToStart };

// These strings are keys in the saved settings. Changing the spelling would lose the flags of
// existing players.
constexpr char kPassedTutorial[] = "Mission1Finsh";
constexpr char kPassedAll[] = "PassAllLevel";

constexpr int kEnglish = 2;
constexpr float kEntrySpacing = 70;
constexpr float kFirstEntryScroll = -310;
constexpr float kSmallSign = 0.7f;
constexpr Seconds kSignTime = 0.3s;

bool IsNewPlayer() { return !GameDataManager::GetSetttingData(kPassedTutorial, false); }

}  // namespace

// Btn_UnLockMission calls this again on an open window, so each step here must bear being
// repeated.
void Window_Start::Open() {
  WindowBase::Open();
  SoundManager::Instance().PlayBGM(SoundName::Bgm_Normal);
  ShowProgress();
  RefreshOptions();
  SetBackButtonScale();
  ShowLinks();
  if (IsNewPlayer()) {
    Visiable(FirstClick.at(kToLevelSelect));
  } else {
    for (Image* pointer : FirstClick) InVisiable(pointer);
  }
  GameDataManager::IsInGame() = true;
}

// With progress at 3, entries 0 to 3 appear and the marks go from 0 to 2, as mission 3 is reached
// but not passed. With progress at 25 the last mark would stay, since 25 is not below 25; the
// passed-all flag is what clears it.
void Window_Start::ShowProgress() {
  const int reached = GameDataManager::Mission();
  const bool passedAll = GameDataManager::GetSetttingData(kPassedAll, false);
  for (int i = 0; i <= kLastMission; ++i) {
    if (i <= reached) m_MissionLock.at(i)->SetActive(true);
    if (i < reached || passedAll) m_MissionBigSignMask.at(i)->SetActive(false);
  }
}

void Window_Start::ShowLinks() {
  if (IsCommunityStore()) MoreGameImage->ShowNative(MoreGameSprites.at(1));
  if (IsWesternStore()) MoreGameImage->ShowNative(Resources::LoadSprite("MoreGame"));
  LikeButton->SetActive(Z_SDK::GameLink::HasLink());
  MoreGameButton->SetActive(Z_SDK::GameLink::HasMoreGame());
  TaptapButton->SetActive(!MakerLinks::Get().Taptap.empty());
  WeiboButton->SetActive(!MakerLinks::Get().Weibo.empty());
  ShowOtherGameButtons(OtherGameButton);
  AgeTipButton->SetActive(Z_SDK::Authentication_Flow::HasAgeTip());
  DeveloperButtons->SetActive(BuildSetting::IsDB());
}

void Window_Start::RefreshOptions() {
  ShowOptions(*m_Sound, m_SoundSprites, *m_LanguageText);
  Btn_SetTitle(LanguageManager::Instance().m_LanguageNow);
}

// Logos are counted from 1. With three of them, language 3 shows the third, while language 5 has
// none and falls back to the second.
void Window_Start::Btn_SetTitle(int Language) {
  const int shown = Language > std::ssize(Title) ? kEnglish : Language;
  int language = 1;
  for (Image* logo : Title) logo->SetActive(language++ == shown);
}

void Window_Start::SetBackButtonScale() {
  PlaceCornerButton(*BackButton, {30, -50});
  PlaceCornerButton(*CollectButton, {-30, -50});
}

void Window_Start::Btn_SelectMission() {
  Play(effect_button);
  m_MissionSelectGo->SetActive(true);
  if (IsNewPlayer()) Visiable(FirstClick.at(kToEntry));
  // Preselects the furthest mission reached. Success can save a value one past the last mission,
  // which the clamp brings back to 25.
  RefreshMissionInfo(GameDataManager::Mission());
}

void Window_Start::Btn_MissionSelect(int Missisonindex) {
  Play(effect_button);
  RefreshMissionInfo(Missisonindex);
}

void Window_Start::RefreshMissionInfo(int Missionindex) {
  m_NowSelect = std::clamp(Missionindex, 0, kLastMission);
  // A list that is still gliding would move on from the position set next.
  if (auto* list = MissionContent->parent()->GetComponent<ScrollView>()) list->StopMovement();
  // Scrolls in proportion to the index: mission 0 gives -310, mission 10 gives -310 + 700 = 390.
  MissionContent->position = {0, kFirstEntryScroll + kEntrySpacing * m_NowSelect};

  // Or the sign that is still shrinking would hide the new one when it is done.
  m_SignClosing.Kill();
  // Running tweens are finished before a scale is set, or they would go on to overwrite it.
  // Unselected signs are put back to 0.7 at once, so that each grows from there to full size when
  // it is next selected.
  for (Image* sign : m_MissionBigSign) {
    const bool selected = sign == m_MissionBigSign.at(m_NowSelect);
    tween::Complete(&sign->node());
    sign->SetActive(selected);
    if (selected) {
      tween::Scale(sign, 1, kSignTime);
    } else {
      sign->node().scale = {kSmallSign, kSmallSign};
    }
  }

  m_MissionInfo->SetActive(true);
  // Mission 0 has no way to fail, so its count of endings is hidden.
  m_MissionCollectInfo->SetActive(m_NowSelect != 0);
  m_MissionText->text = GetText(170);
  m_NowSelectMission->text = std::to_string(m_NowSelect + 1);
  // The save key counts from 0, the number on screen from 1. Selecting index 8 shows 9, reads
  // CollectM8 and gives a total of 4. Nothing saved yet reads as 0.
  m_NowSelectMissionNoCollect->text =
      GameDataManager::GetCollectData("CollectM" + std::to_string(m_NowSelect), "0");
  m_NowSelectMissionCollect->text = std::to_string(m_MissionCollectCount[m_NowSelect]);
  if (IsNewPlayer()) {
    InVisiable(FirstClick.at(kToEntry));
    Visiable(FirstClick.at(kToStart));
  }
}

// Any growth still running is finished first, so the shrink starts from full size. The signs are
// hidden only when it completes, which is why RefreshMissionInfo must kill this tween before it
// shows another sign.
void Window_Start::Btn_MissionSelectClose(int Missisonindex) {
  Play(effect_button);
  m_MissionInfo->SetActive(false);
  Node& closing = m_MissionBigSign.at(Missisonindex)->node();
  tween::Complete(&closing);
  m_SignClosing = tween::Scale(closing, kSmallSign, kSignTime).OnComplete([this] {
    for (Image* sign : m_MissionBigSign) sign->SetActive(false);
    if (IsNewPlayer()) Visiable(FirstClick.at(kToEntry));
  });
}

void Window_Start::Btn_MissionClick() {
  Play(effect_button);
  // Stays -1 until a mission has been selected, and then the button does nothing but sound.
  if (m_NowSelect >= 0) GameManager::Instance().StartMission(static_cast<MissionName>(m_NowSelect));
}

void Window_Start::CloseSelectMission() {
  Play(effect_button);
  m_MissionSelectGo->SetActive(false);
}

void Window_Start::Btn_SoundClick() {
  Play(effect_button);
  SoundManager::Instance().ToggleSound();
  RefreshOptions();
}

void Window_Start::Btn_LanguageClick() {
  Play(effect_button);
  SwitchLanguage();
  RefreshOptions();
}

void Window_Start::Btn_Setting() {
  Play(effect_button);
  WindowManager::Instance().OpenWindow(WindowName::Window_Setting);
}

void Window_Start::Btn_Collect() {
  Play(effect_button);
  WindowManager::Instance().OpenWindow(WindowName::Window_Collect);
}

void Window_Start::Btn_Like() {
  Play(effect_button);
  Z_SDK::GameLink::OpenLink();
}

void Window_Start::Btn_MoreGame() {
  Play(effect_button);
  Z_SDK::GameLink::OpenMoreGame();
}

void Window_Start::Btn_OtherGame(int index) {
  Play(effect_button);
  OpenPage(OtherGamePage(index));
}

void Window_Start::Btn_Taptap() {
  Play(effect_button);
  OpenPage(MakerLinks::Get().Taptap);
}

void Window_Start::Btn_Weibo() {
  Play(effect_button);
  OpenPage(MakerLinks::Get().Weibo);
}

void Window_Start::Btn_AgeTip() { Z_SDK::Authentication_Flow::OpenAgeTip(); }

// Writes progress and both flags before reopening, because Open reads them to redraw the entries,
// marks and pointers.
void Window_Start::Btn_UnLockMission() {
  GameDataManager::SetMission(kLastMission);
  GameDataManager::MarkSetting(kPassedAll);
  GameDataManager::MarkSetting(kPassedTutorial);
  Open();
}

// DeleteAll takes the preferences of other windows too, such as the start of the shop's advert
// wait.
void Window_Start::Btn_LockMission() {
  Preferences::DeleteAll();
  for (const char* file : {"GameTips", "Setting", "Collect"}) FileManager::DeleteFile(file);
}

}  // namespace Brisel1
