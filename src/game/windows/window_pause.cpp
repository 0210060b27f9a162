/*
 * Holds the game clock from opening to closing under a stop reason of its own, and shows an advert
 * where the storefront has extra ones. Closing also deals with the tip and the bag if they are
 * visible.
 */
#include "game/windows/window_pause.h"

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "game/bag/window_bag.h"
#include "game/data/game_clock.h"
#include "game/text/language_manager.h"
#include "game/windows/storefront.h"
#include "game/windows/window_manager.h"
#include "sdk/ads/ad_manager.h"

namespace Brisel1 {

COMPONENT(Window_Pause, WindowBase) { FIELDS(title); }

void Window_Pause::Open() {
  WindowBase::Open();
  GameClock::Hold(Stop::PauseWindow);
  if (ShowsExtraAdverts()) Z_SDK::AdManager::Instance().ShowInterstitialAd();
  title->text = GetText(141);
}

void Window_Pause::Close() {
  WindowBase::Close();
  // IsShown is false for a window that was never made, so these checks do not build one.
  auto& windows = WindowManager::Instance();
  if (windows.IsShown(WindowName::Window_AlreadyBuyTip))
    windows.CloseWindow(WindowName::Window_AlreadyBuyTip);
  if (windows.IsShown(WindowName::Window_Bag)) Bag().Btn_CloseSetting();
  if (windows.IsShown(WindowName::Window_Store)) LogInfo("暂停界面商店检测-----True");
  // A dialog that had stopped the game keeps it stopped until it is answered.
  GameClock::Release(Stop::PauseWindow);
}

}  // namespace Brisel1
