/*
 * Asks for confirmation before the account is cancelled: either button closes the pop-up, and
 * confirming also shows a toast and runs the caller's action.
 */
#include "sdk/overlay/pop_exit_account_tip.h"

#include "engine/reflect/declare.h"
#include "sdk/overlay/overlay.h"
#include "sdk/overlay/sdk_font.h"

namespace Z_SDK {

COMPONENT(Pop_ExitAccountTip, Component) {
  FIELDS(texts);
  HANDLERS(Btn_Ok, Btn_Cancel, Closed);
}

void Pop_ExitAccountTip::Open(Action onExitAction) {
  Authentication_Flow::OpenPopUp<Pop_ExitAccountTip>().onExitAction = std::move(onExitAction);
}

void Pop_ExitAccountTip::OnEnable() { ApplySdkFont(texts); }

void Pop_ExitAccountTip::Btn_Ok() {
  // The toast joins the overlay before this pop-up leaves it, so the overlay is not hidden in
  // between.
  Authentication_Flow::ShowMsg("注销成功");
  Closed();
  if (onExitAction) onExitAction();
}

void Pop_ExitAccountTip::Closed() { Authentication_Flow::RemoveChild(&node()); }

}  // namespace Z_SDK
