#pragma once

#include <cstdint>

#include "engine/base/action.h"
#include "engine/ui/text.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// The shop: one gold for each rewarded advert, and an hour's wait after twenty of them.
class Window_Store : public WindowBase {
 public:
  Ref<Text> m_Title;
  Ref<Node> TapOffers, GoogleOffers;  ///< the platform decides which of the two shows
  Ref<Node> m_TapLikeGo, m_GoogleLikeGo;
  Ref<Text> TapWatchText, GoogleWatchText, TapLikeText, GoogleLikeText;
  Ref<Text> m_Gold, m_InfiniteGold;
  Ref<Node> WaitPop;
  Ref<Text> m_AdCeiling, m_WaitText;
  /// Called once, when the shop closes.
  Action m_CloseCallBack;

  /// Pays for a watched advert, and shows the new gold in the bag and in the shop.
  static void GiveAdReward();

  void Init(WindowName Name) override;
  void Open() override;
  void Close() override;
  void Update() override { UpdateOneTime(); }

  void UpdateOneTime();
  void RefreshGoldCount();
  void ShowOrHiddenLikeButton();

  void Btn_WatchAd();
  void Btn_CloseWaitPop();
  void Btn_Like();
  void Btn_Evaluate();

 private:
  /// At the advert limit: starts the hour, or ends it when it is over.
  void FixWait();

  std::int64_t m_WaitTime = 0;  ///< seconds left when the shop opened
};

}  // namespace Brisel1
