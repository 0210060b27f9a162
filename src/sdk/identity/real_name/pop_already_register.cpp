#include "sdk/identity/real_name/pop_already_register.h"

#include "core/text/utf8.h"
#include "core/user/user_data.h"
#include "engine/reflect/declare.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/bind_while_enabled.h"
#include "sdk/identity/minors/pop_nonage_tip.h"
#include "sdk/identity/real_name/pop_authentication.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK {

COMPONENT(Pop_AlreadyRegister, AuthenticationPopBase) { FIELDS(Btn_Know, Btn_Cancel, cardID); }

Pop_AlreadyRegister& Pop_AlreadyRegister::Open(Action closeAction) {
  auto& popUp = Authentication_Flow::OpenPopUp<Pop_AlreadyRegister>();
  popUp.OnOpen(std::move(closeAction));
  return popUp;
}

std::string Pop_AlreadyRegister::GetxxxString(std::string_view Input, int startIndex) {
  std::string masked;
  for (int index = 0; const std::string_view character : SplitCharacters(Input)) {
    masked += index++ <= startIndex ? character : "*";
  }
  return masked;
}

void Pop_AlreadyRegister::Start() {
  BindWhileEnabled(Btn_Know->onClick, this, &Pop_AlreadyRegister::Confirm);
  BindWhileEnabled(Btn_Cancel->onClick, this, &Pop_AlreadyRegister::Cancel);
  const UserData& user = UserData::GetData(true);
  cardID->text = "姓名:" + GetxxxString(user.idName, 0) + " \n身份证:" + GetxxxString(user.idNumber, 3);
  ShowAnim();
}

void Pop_AlreadyRegister::Confirm() {
  const UserData& user = UserData::GetData();
  AuthData::SaveAuthentication(user.idName, user.idNumber);
  Authentication_Flow::RemoveChild(&node());
  if (closeAction) closeAction();
}

void Pop_AlreadyRegister::Cancel() {
  Authentication_Flow::RemoveChild(&node());
  Pop_Authentication::IfNeedOpen([onClose = closeAction] { Pop_NonageTip::IfNeedOpen(onClose); }, false);
}

}  // namespace Z_SDK
