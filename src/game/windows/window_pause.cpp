#include "game/windows/window_pause.h"

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "engine/time/time.h"
#include "game/bag/window_bag.h"
#include "game/text/language_manager.h"
#include "game/windows/storefront.h"
#include "game/windows/window_manager.h"
#include "sdk/ads/ad_manager.h"

namespace Brisel1 {

COMPONENT(Window_Pause, WindowBase) { FIELDS(title); }

void Window_Pause::Open() {
  WindowBase::Open();
  if (ShowsExtraAdverts()) Z_SDK::AdManager::Instance().ShowInterstitialAd();
  title->text = GetText(141);
}

void Window_Pause::Close() {
  WindowBase::Close();
  auto& windows = WindowManager::Instance();
  if (windows.IsShown(WindowName::Window_AlreadyBuyTip))
    windows.CloseWindow(WindowName::Window_AlreadyBuyTip);
  float resumed = m_ResumeScale;
  if (windows.IsShown(WindowName::Window_Bag)) {
    if (Bag().SettingBG->active()) resumed = 1;  // what stopped the game closes now
    Bag().Btn_CloseSetting();
  }
  // The shop ran the game, and a dialog that had stopped it keeps it stopped until it is answered.
  if (windows.IsShown(WindowName::Window_Store)) LogInfo("暂停界面商店检测-----True");
  Time::SetScale(resumed);
}

}  // namespace Brisel1
