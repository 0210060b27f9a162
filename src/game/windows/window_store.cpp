/*
 * Sells gold for watched adverts and enforces a wait once the limit is reached. The advert count
 * lives in the game data and the start of the wait in the preferences, so reopening the shop does
 * not restart it. FixWait starts or ends the wait at opening, and UpdateOneTime counts it down
 * while the shop is updated. A reward reopens the bag and the shop, which brings their state up to
 * date.
 */
#include "game/windows/window_store.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "core/text/conversions.h"
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "game/data/app_const.h"
#include "game/data/game_data_manager.h"
#include "game/sound/sound_manager.h"
#include "game/text/language_manager.h"
#include "game/ui/gold_label.h"
#include "game/windows/links.h"
#include "game/windows/storefront.h"
#include "game/windows/window_cw.h"
#include "game/windows/window_manager.h"
#include "sdk/ads/ad_manager.h"

namespace Brisel1 {

using Z_SDK::AdManager;

COMPONENT(Window_Store, WindowBase) {
  FIELDS(m_Title, TapOffers, GoogleOffers, m_TapLikeGo, m_GoogleLikeGo, TapWatchText, GoogleWatchText,
         TapLikeText, GoogleLikeText, m_Gold, m_InfiniteGold, WaitPop, m_AdCeiling, m_WaitText);
  HANDLERS(Btn_WatchAd, Btn_CloseWaitPop, Btn_Like, Btn_Evaluate);
}

namespace {

constexpr int kAdLimit = 20;
constexpr int kWaitSeconds = 3600;
constexpr int kMissionsBeforeRating = 4;
constexpr char kWaitStartKey[] = "AdCellTime";

bool IsAtAdLimit() { return GameDataManager::AdCount() >= kAdLimit; }

/// Seconds since 1970 on the device's local clock.
std::int64_t LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Time::WallClock());
  std::tm local{};
  localtime_r(&now, &local);
  // At UTC+8 this adds 28800 seconds. The stored start comes from this same function, so the
  // offset cancels out in SecondsLeft while it stays unchanged.
  return now + local.tm_gmtoff;
}

/// 0 when no wait is running, or what is stored is no time.
std::int64_t WaitStart() {
  return std::max<std::int64_t>(SceneExtensions::ToLong(Preferences::GetString(kWaitStartKey)), 0);
}

// Started at 10000 and asked at 10600, this gives 10000 - 10600 + 3600 = 3000. It means something
// only while a wait is running, as a start of 0 gives a huge negative number.
std::int64_t SecondsLeft() { return WaitStart() - LocalNow() + kWaitSeconds; }

}  // namespace

// Gold and count are saved before the windows open. On the twentieth advert the shop's Open
// therefore already sees the limit and starts the wait.
void Window_Store::GiveAdReward() {
  GameDataManager::SetGold(GameDataManager::Gold() + AppConst::AdReward);
  GameDataManager::SetAdCount(GameDataManager::AdCount() + 1);
  WindowManager::Instance().OpenWindow(WindowName::Window_Bag);
  WindowManager::Instance().OpenWindow(WindowName::Window_Store);
  GameDataManager::RefreshAllGold();
}

void Window_Store::Init(WindowName Name) {
  WindowBase::Init(Name);
  TapOffers->SetActive(!IsWesternStore());
  GoogleOffers->SetActive(IsWesternStore());
  RefreshGoldCount();
}

void Window_Store::Open() {
  WindowBase::Open();
  LogInfo(fmt::format("GameDataManager.IsAppriseLoading    {}",
                      GameDataManager::IsAppriseLoading() ? "True" : "False"));
  // Both sets of offers get their texts, although Init shows only one.
  TapWatchText->text = GoogleWatchText->text = GetText(143);
  TapLikeText->text = GoogleLikeText->text = GetText(TextID::EvaluateGetTip);
  ShowOrHiddenLikeButton();
  RefreshGoldCount();
  m_Title->text = GetText(TextID::Store);
  if (IsAtAdLimit()) FixWait();
}

void Window_Store::Close() {
  WindowBase::Close();
  RefreshGoldCount();
  // Emptied before the call, so the callback runs once even if it closes the shop again, and it
  // may set a new one.
  if (const Action callback = std::exchange(m_CloseCallBack, {})) callback();
  LogInfo(fmt::format("商店检测-----{}", node().IsActiveInHierarchy() ? "True" : "False"));
}

// A start of 0 means that no wait is running, so only then is the present time stored. If the hour
// passed while the shop was closed, the start and the advert count are both reset here.
void Window_Store::FixWait() {
  LogInfo(Preferences::HasKey(kWaitStartKey) ? "已有" : "没有");
  if (WaitStart() == 0) Preferences::SetString(kWaitStartKey, std::to_string(LocalNow()));
  m_WaitTime = SecondsLeft();
  if (m_WaitTime <= 0) {
    Preferences::SetString(kWaitStartKey, "0");
    GameDataManager::SetAdCount(0);
  }
}

void Window_Store::UpdateOneTime() {
  // m_WaitTime is set only by FixWait, so nothing is counted until the shop has been opened at the
  // limit.
  if (m_WaitTime <= 0 || !IsAtAdLimit()) return;
  const std::int64_t left = SecondsLeft();
  if (left <= 0) {
    // As at the opening: the next limit waits its own full hour.
    Preferences::SetString(kWaitStartKey, "0");
    GameDataManager::SetAdCount(0);
  } else if (m_WaitText) {
    // Taken from the clock each time, so it does not drift: 2999 seconds left shows as 00:49:59.
    m_WaitText->text = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
  }
}

void Window_Store::RefreshGoldCount() { ShowGold(*m_Gold, *m_InfiniteGold); }

void Window_Store::ShowOrHiddenLikeButton() {
  // Asks only from mission value 4 on, only until the player has rated, and only with a page to
  // open.
  const bool asks = GameDataManager::Mission() >= kMissionsBeforeRating && !GameDataManager::IsApprise() &&
                    !AppConst::Urls().LikeUrl.empty();
  m_TapLikeGo->SetActive(asks);
  m_GoogleLikeGo->SetActive(asks);
}

void Window_Store::Btn_WatchAd() {
  Play(effect_button);
  if (IsAtAdLimit()) {
    m_AdCeiling->text = GetText(TextID::AdLimitWait);
    // Below the limit but with no advert ready, the button only makes its sound. An advert that
    // reports nothing earned pays nothing and does not count.
    WaitPop->SetActive(true);
  } else if (AdManager::Instance().IsRewardAdOk()) {
    AdManager::Instance().ShowRewardAd([](bool earned) {
      if (earned) GiveAdReward();
    });
  }
}

void Window_Store::Btn_CloseWaitPop() {
  Play(effect_button);
  WaitPop->SetActive(false);
}

void Window_Store::Btn_Like() {
  Play(effect_button);
  OpenPage(AppConst::Urls().LikeUrl);
  GameDataManager::SetIsAppriseLoading(true);
}

void Window_Store::Btn_Evaluate() {
  Play(effect_button);
  WindowManager::Instance().OpenWindow<Window_CW>(WindowName::Window_CW).ShowAppraiseConfirm();
}

}  // namespace Brisel1
