#pragma once

#include <string>

#include "engine/base/action.h"
#include "engine/ui/text.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// The game's one dialog. Open it, then call a preset. Its buttons close it before they run their action.
class Window_CW : public WindowBase {
 public:
  Ref<Text> m_CWTitleText, m_CWContent;
  Ref<Text> m_CWOKText, m_CWYesText, m_CWNoText;
  Ref<Node> m_CWYNGo, m_CWOkGo;
  /// Carries the title. The emblem takes its place where there is none.
  Ref<Node> Ribbon, Emblem;

  void Btn_CWYes() { Answer(m_YesCallback); }
  void Btn_CWCancel() { Answer(m_CancelCallback); }

  // The two layouts. Both forget the actions.
  void OpenCWOk();
  void OpenCWYesNo();

  // Notices.
  void ShowAdNotReady();
  void ShowConnectionFailed();
  void ShowReward(int Num);
  void ShowADMaxConfirm();

  // Questions.
  /// For a paused game: either answer resumes it.
  void BackToHome();
  void BackToStartConfirm();
  void ShowAppraiseConfirm();
  void ShowADConfirm();
  void WatchADSkip(Action YesSkip);
  void ShowSkip(int Num, Action YesCallBack, Action CancelCallBack);
  void ShowWatchTip(int Num, Action YesCallBack);
  void GoShop() { GoShopYes({}); }
  void GoShopYes(Action m_CloseCallBack);

 private:
  void SetTexts(const std::string& title, const std::string& message);
  void Tell(const std::string& title, const std::string& message);
  void Ask(const std::string& title, const std::string& message, Action yes, Action no = {});
  void ShowButtons(bool yesAndNo);
  /// By value, because the action may fill the dialog again.
  void Answer(Action action);

  Action m_YesCallback, m_CancelCallback;
};

}  // namespace Brisel1
