/*
 * Runs the bag window's corner buttons, settings panel, gold display and paid skip. ShowSkip
 * stores a price and an action; Btn_Skip charges the gold, withdraws the offer and runs the
 * action. The settings panel holds the game clock while it is open, so closing it, restarting and
 * going home each release that hold.
 */
#include "game/bag/window_bag.h"

#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "game/boot/game_manager.h"
#include "game/data/app_const.h"
#include "game/data/game_clock.h"
#include "game/data/game_data_manager.h"
#include "game/mission/mission_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/gold_label.h"
#include "game/windows/links.h"
#include "game/windows/screen_shape.h"
#include "game/windows/storefront.h"
#include "game/windows/window_cw.h"
#include "game/windows/window_manager.h"

namespace Brisel1 {

RECORD(CSInfo) {
  NAMES_OF("item", m_Part1Name, m_Part2Name, m_CombiName);
  FIELDS(m_Destroy1, m_Destroy2, m_Step);
}

COMPONENT(Window_Bag, WindowBase) {
  FIELDS(m_CombiInfos, m_SplitInfos, m_CSBg, m_CSIcon, BagBg, m_VerticalTrans, Shelf, m_BagItemPrefab,
         m_FloatingPrefab, BtnSetting, BtnTip, m_SkipGo, m_SkipBg, m_SkipText, SettingBG, SettingBGBtnHome,
         SettingBGBtnReplace, BtnMoreGame, BtnLike, m_Settings, m_SoundSprites, m_Gold, m_InfiniteGold);
  HANDLERS(Btn_BigIconClick, Btn_CloseBig, Btn_Skip, Btn_Tip, Btn_Setting, Btn_CloseSetting, Btn_Restart,
           Btn_Home, Btn_Sound, Btn_MoreGame, Btn_Like);
}

namespace {

Window_CW& OpenDialog() { return WindowManager::Instance().OpenWindow<Window_CW>(WindowName::Window_CW); }

}  // namespace

Window_Bag& Bag() { return *Ref(WindowManager::Instance().GetWindow<Window_Bag>(WindowName::Window_Bag)); }

void Window_Bag::Init(WindowName Name) {
  WindowBase::Init(Name);
  RefreshGoldCount();
  BagBg->size = {640, IsTallScreen() ? 260.0f : 230.0f};
  // Without an address the button would have no page to open, so it is hidden.
  BtnMoreGame->SetActive(!AppConst::Urls().MoreGameUrl.empty());
  BtnLike->SetActive(!AppConst::Urls().LikeUrl.empty());
}

void Window_Bag::Open() {
  WindowBase::Open();
  const float y = IsWesternStore() ? 70 : 20;
  SettingBGBtnHome->position = {-100, y};
  SettingBGBtnReplace->position = {100, y};
}

void Window_Bag::RefreshGoldCount() { ShowGold(*m_Gold, *m_InfiniteGold); }

void Window_Bag::ShowSkip(int SkipConsume, std::string SkipID, Action SkipCallBack) {
  const bool paid = Preferences::GetInt(SkipID) == 1;
  m_SkipID = std::move(SkipID);
  m_SkipCallBack = std::move(SkipCallBack);
  // With a price of 0 Btn_Skip needs no case of its own for a free skip: it takes nothing off the
  // gold.
  m_SkipConsume = paid ? 0 : SkipConsume;
  m_SkipText->text = "X" + std::to_string(m_SkipConsume);
  m_SkipText->SetEnabled(!paid);
  m_SkipBg->SetActive(!paid);
  m_SkipGo->SetActive(true);
}

void Window_Bag::HideSkip() {
  m_SkipBg->SetActive(false);
  m_SkipGo->SetActive(false);
  m_SkipConsume = 0;
  // Without a callback Btn_Skip ignores further taps.
  m_SkipCallBack = nullptr;
}

void Window_Bag::Btn_Skip() {
  Play(effect_button);
  if (!m_SkipCallBack) return;
  // Too little gold leads to the shop and leaves the offer standing, so that the player can tap
  // again afterwards.
  if (GameDataManager::Gold() < m_SkipConsume) return OpenDialog().GoShop();
  GameDataManager::SetGold(GameDataManager::Gold() - m_SkipConsume);
  GameDataManager::RefreshAllGold();
  // Copied because HideSkip clears the member. The offer is hidden before the action runs, so that
  // an action that calls ShowSkip keeps its new offer.
  const Action skip = m_SkipCallBack;
  HideSkip();
  skip();
}

void Window_Bag::Btn_Tip() {
  Play(effect_button);
  WindowManager::Instance().OpenWindow(WindowName::Window_AlreadyBuyTip);
}

void Window_Bag::Btn_Setting() {
  Play(effect_button);
  GameClock::Hold(Stop::Settings);
  RefreshGoldCount();
  RefreshSoundIcon();
  SettingBG->SetActive(true);
}

void Window_Bag::Btn_CloseSetting() {
  SettingBG->SetActive(false);
  GameClock::Release(Stop::Settings);
}

void Window_Bag::Btn_Restart() {
  Play(effect_button);
  // Releases the settings hold on the clock before the mission starts.
  Btn_CloseSetting();
  GameManager::Instance().StartMission(MissionManager::Instance().m_MissionNow->m_MissionName);
}

void Window_Bag::Btn_Home() {
  Play(effect_button);
  OpenDialog().BackToHome();
  // The same two steps as in Btn_CloseSetting, taken once the dialog has opened; without the
  // release the hold from Btn_Setting would stay.
  SettingBG->SetActive(false);
  GameClock::Release(Stop::Settings);
}

void Window_Bag::Btn_Sound() {
  SoundManager::Instance().ToggleSound();
  RefreshSoundIcon();
}

void Window_Bag::RefreshSoundIcon() {
  // at() throws if fewer than two icons are set up, where an index in brackets would read past the
  // end.
  m_Settings.at(1)->sprite = m_SoundSprites.at(GameDataManager::IsOpenSound() ? 0 : 1);
}

void Window_Bag::Btn_MoreGame() {
  Play(effect_button);
  OpenPage(AppConst::Urls().MoreGameUrl);
}

void Window_Bag::Btn_Like() {
  Play(effect_button);
  OpenPage(AppConst::Urls().LikeUrl);
}

}  // namespace Brisel1
