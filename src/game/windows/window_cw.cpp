/*
 * Fills one dialog with the game's notices and questions. Each preset goes through Tell or Ask,
 * which set the texts, choose the layout and, for a question, store the actions. A button then
 * calls Answer, which closes the dialog and runs the stored action, if there is one. The actions
 * run after the preset has returned, so the lambdas hold copies of the callbacks they need.
 */
#include "game/windows/window_cw.h"

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "game/boot/game_manager.h"
#include "game/data/app_const.h"
#include "game/data/game_clock.h"
#include "game/data/game_data_manager.h"
#include "game/sound/sound_manager.h"
#include "game/text/language_manager.h"
#include "game/ui/ui_root.h"
#include "game/windows/links.h"
#include "game/windows/window_manager.h"
#include "game/windows/window_store.h"
#include "sdk/ads/ad_manager.h"

namespace Brisel1 {

using Z_SDK::AdManager;

COMPONENT(Window_CW, WindowBase) {
  FIELDS(m_CWTitleText, m_CWContent, m_CWOKText, m_CWYesText, m_CWNoText, m_CWYNGo, m_CWOkGo, Ribbon, Emblem);
  HANDLERS(Btn_CWYes, Btn_CWCancel);
}

namespace {

constexpr int kSkipPrice = 3;

/// The text, with the number in the place of each placeholder.
std::string Filled(TextID id, std::string_view placeholder, int number) {
  std::string text = GetText(id);
  // The search resumes where the number was put in. Digits never match a bracketed placeholder, so
  // the loop ends.
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
    text.replace(at, placeholder.size(), std::to_string(number));
  }
  return text;
}

void Resume() { GameClock::Release(Stop::Question); }
void LeaveMission() { GameManager::Instance().BackToStart(); }

}  // namespace

void Window_CW::Answer(Action action) {
  Play(effect_button);
  // Closing comes first, because the action may open this same dialog again, as the gold check in
  // ShowSkip does.
  Close();
  if (action) action();
}

void Window_CW::OpenCWOk() {
  m_CWOKText->text = GetText(TextID::Ok);
  ShowButtons(false);
}

void Window_CW::OpenCWYesNo() {
  m_CWYesText->text = GetText(TextID::Ok);
  m_CWNoText->text = GetText(TextID::Cancel);
  ShowButtons(true);
}

void Window_CW::ShowButtons(bool yesAndNo) {
  m_CWOkGo->SetActive(!yesAndNo);
  m_CWYNGo->SetActive(yesAndNo);
  // A notice that follows a question must not run that question's actions.
  m_YesCallback = m_CancelCallback = nullptr;
}

void Window_CW::SetTexts(const std::string& title, const std::string& message) {
  m_CWTitleText->text = title;
  m_CWContent->text = message;
  Ribbon->SetActive(!title.empty());
  Emblem->SetActive(title.empty());
}

void Window_CW::Tell(const std::string& title, const std::string& message) {
  SetTexts(title, message);
  OpenCWOk();
}

void Window_CW::Ask(const std::string& title, const std::string& message, Action yes, Action no) {
  SetTexts(title, message);
  // The layout comes before the actions, as ShowButtons clears both.
  OpenCWYesNo();
  m_YesCallback = std::move(yes);
  m_CancelCallback = std::move(no);
}

void Window_CW::ShowAdNotReady() { Tell("", GetText(TextID::LoadingAd)); }

void Window_CW::ShowConnectionFailed() {
  UIRoot::Instance().CloseLoading(false);
  Tell(GetText(TextID::ConnectionFailedTitle), GetText(TextID::ConnectionFailedContent));
}

void Window_CW::ShowReward(int Num) { Tell("", Filled(TextID::RewardTip, "[num]", Num)); }

void Window_CW::ShowADMaxConfirm() { Tell("", GetText(TextID::AdEnough)); }

void Window_CW::BackToHome() {
  // Resume on either answer pairs with the Hold below; an answer without it would leave the clock
  // held.
  const auto leave = [] {
    LeaveMission();
    Resume();
  };
  Ask("", GetText(TextID::BackToStartContent), leave, Resume);
  GameClock::Hold(Stop::Question);
}

void Window_CW::BackToStartConfirm() {
  // Unlike BackToHome, this leaves the clock alone, and a no just closes the dialog.
  Ask(GetText(TextID::WatchTipTitle), GetText(TextID::BackToStartContent), LeaveMission);
}

void Window_CW::ShowAppraiseConfirm() {
  Ask(GetText(TextID::Evaluate), GetText(TextID::EvaluateGetTip), [] {
    OpenPage(AppConst::Urls().LikeUrl);
    GameDataManager::SetIsApprise(true);
  });
}

void Window_CW::ShowADConfirm() {
  Ask("", Filled(TextID::WatchAdContent, "[num]", AppConst::AdReward), [] {
    AdManager::Instance().ShowRewardAd([](bool earned) {
      // An advert that earned nothing ends here, without a reward.
      if (!earned) return;
      Window_Store::GiveAdReward();
      LogInfo("GameDataManager.AdCount" + std::to_string(GameDataManager::AdCount()));
      LogInfo("视频观看成功");
    });
  });
}

void Window_CW::WatchADSkip(Action YesSkip) {
  // This takes two steps: a yes starts the advert, and only an earned one runs YesSkip.
  Ask("", GetText(162), [YesSkip] {
    AdManager::Instance().ShowRewardAd([YesSkip](bool earned) {
      if (!earned) return;
      if (YesSkip) YesSkip();
      LogInfo("跳过成功");
    });
  });
}

void Window_CW::ShowSkip(int Num, Action YesCallBack, Action CancelCallBack) {
  // The gold is looked up at the answer, not when the dialog opens: 2 lead to the shop question, 3
  // run YesCallBack. Nothing is taken here, so paying is left to YesCallBack.
  const auto checkGold = [YesCallBack] {
    if (GameDataManager::Gold() < kSkipPrice) {
      WindowManager::Instance().OpenWindow<Window_CW>(WindowName::Window_CW).GoShop();
      LogInfo("金币不足");
    } else if (YesCallBack) {
      YesCallBack();
    }
  };
  Ask("", Filled(TextID::SkipContent, "[consume]", Num), checkGold, std::move(CancelCallBack));
}

void Window_CW::ShowWatchTip(int Num, Action YesCallBack) {
  Ask(GetText(TextID::WatchTipTitle), Filled(TextID::WatchTipContent, "[consume]", Num),
      std::move(YesCallBack));
}

void Window_CW::GoShopYes(Action m_CloseCallBack) {
  Ask(GetText(TextID::TipNotEnough), GetText(TextID::ShopContent), [m_CloseCallBack] {
    auto& store = WindowManager::Instance().OpenWindow<Window_Store>(WindowName::Window_Store);
    // An empty action, as GoShop passes, leaves the store's callback as it is.
    if (m_CloseCallBack) store.m_CloseCallBack = m_CloseCallBack;
  });
}

}  // namespace Brisel1
