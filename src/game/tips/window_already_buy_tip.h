#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// Pages through the current mission's tips, from the first step not yet taken. It pauses the game.
class Window_AlreadyBuyTip : public WindowBase {
 public:
  Ref<Image> m_TipImage;
  Ref<Image> m_BtnPreImage, m_BtnNextImage;
  Ref<Image> m_MaskImage;
  Ref<Text> m_titleText;
  Ref<Text> NoBuyPanelYes;

  static Window_AlreadyBuyTip& OpenWindow();
  /// Null before its first opening.
  static Window_AlreadyBuyTip* GetWindow();

  void OnCreate() override;
  void Open() override;
  void Close() override;

  /// Shows the pages, or the panel that says there are none.
  void ShowTyep();
  /// Unlocks every tip that is still of use.
  void ShowReward();
  /// Lays the pages out.
  void EnterTip();
  void ShowImage(int index);
  void ShowLastImage();
  void ShowImageById(const std::string& id);
  void NowUnlockImage(const std::string& ID);
  bool isShowLast(int index) const { return index + 1 == PageCount(); }
  /// Tips are free, so this window shows no gold.
  void RefreshToalGold() {}

  void OnBtnPreTouch();
  void OnBtnNextTouch();
  void OnClickYesButton() { ShowReward(); }
  void OnClickNoButton() { Btn_CloseWindow(); }
  void Btn_GoStore();

 private:
  int PageCount() const { return static_cast<int>(nowMisAreadyBuyTipIDs.size()); }
  std::optional<std::string> NextTipToUnlock() const;
  /// False when no tip was left to unlock.
  bool UnlockNextTip();

  Ref<Node> tipPanel, noTipPanel;
  Ref<AspectRatioFitter> m_AspectRatioFitter;
  std::vector<std::string> nowMisAreadyBuyTipIDs;  ///< the pages
  int nowIndex = 0;
  int m_MissionId = 0;  ///< play position
};

}  // namespace Brisel1
