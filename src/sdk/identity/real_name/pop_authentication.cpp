#include "sdk/identity/real_name/pop_authentication.h"

#include <fmt/format.h>

#include "core/log/log.h"
#include "core/tools/device_tools.h"
#include "core/tools/encoding_tools.h"
#include "core/user/user_data.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/identity/bind_while_enabled.h"
#include "sdk/identity/minors/pop_nonage_tip.h"
#include "sdk/identity/real_name/pop_already_register.h"
#include "sdk/identity/resident_id.h"
#include "sdk/overlay/overlay.h"
#include "sdk/overlay/zv_loading.h"

namespace Z_SDK {

COMPONENT(Pop_Authentication, AuthenticationPopBase) {
  FIELDS(tipTxt, Btn_IDcheck, Inpt_Name, Inpt_IDnumber, Img_Name, Img_IDnumber);
}

namespace {

using Authentication::ResponseData;

constexpr int kMaxQueries = 10;
constexpr Seconds kQueryInterval = 0.5s;

void ReportFailure(const ResponseData& data) {
  if (data.errcode != 0) {
    Log::w(fmt::format("实名认证请求失败 ErroCode:{}  msg:{}", data.errcode,
                       data.isReplyText ? "(withheld)" : data.errmsg));
  } else if (data.status == ResponseData::kPending) {
    Log::w("超过10次查询结果仍然未成功 则默认失败 需要玩家重新发起认证请求");
    return Authentication_Flow::ShowMsg("实名认证失败,请检查姓名与身份证号");
  } else if (data.status != ResponseData::kRejected) {
    Log::w(fmt::format("未知的认证结果类型:{}", data.status));
  }
  const char* suspect = data.errcode == ResponseData::kNoReply ? "您的网络" : "姓名与身份证号码";
  Authentication_Flow::ShowMsg(fmt::format("实名认证失败,请检查{} \r\n Code:{}", suspect, data.errcode));
}

}  // namespace

Pop_Authentication* Pop_Authentication::instance() { return RunLocal<Ref<Pop_Authentication>>(); }

void Pop_Authentication::IfNeedOpen(Action closeAction, bool showQuickService) {
  if (instance()) return;
  const UserData& user = UserData::GetData();
  const bool verified = Authentication_Flow::isAuth();
  if (showQuickService && !verified && !user.idName.empty() && !user.idNumber.empty()) {
    Pop_AlreadyRegister::Open(std::move(closeAction));
    return;
  }
  std::string illegalMsg;
  if (CheckAuthenticationIsLegal(AuthData::GetName(), AuthData::GetIDNumber(), AuthData::GetPi(),
                                 illegalMsg) ||
      verified) {
    if (closeAction) closeAction();
    return;
  }
  auto& form = Authentication_Flow::OpenPopUp<Pop_Authentication>();
  RunLocal<Ref<Pop_Authentication>>() = form;
  form.OnOpen(std::move(closeAction));
}

bool Pop_Authentication::CheckChinaIDCardNumberFormat(const std::string& idCardNumber) {
  return ResidentId::IsWellFormed(idCardNumber);
}

bool Pop_Authentication::CheckAuthenticationIsLegal(const std::string&, const std::string&,
                                                    const std::string& pi, std::string& illegalMsg) {
  illegalMsg.clear();
  if (pi.empty()) Log::i("=====>Authentication:还未实名认证");
  return !pi.empty();
}

void Pop_Authentication::OnCreate() {
  BindWhileEnabled(Btn_IDcheck->onClick, this, &Pop_Authentication::Check);
  BindWhileEnabled(Inpt_Name->onEndEdit, this, &Pop_Authentication::CommitName);
  BindWhileEnabled(Inpt_IDnumber->onEndEdit, this, &Pop_Authentication::CommitIdNumber);
}

void Pop_Authentication::Check() {
  const int age = Pop_NonageTip::CalculateAge(idNumber);
  if (age < ResidentId::kAdultAge) Preferences::SetInt("AuthenticationNonage", age);
  requestCount = 0;
  Authentication::GetIdCard(name, idNumber, Tools::md5(idNumber), ReplyHandler({name, idNumber}));
}

Authentication::Callback Pop_Authentication::ReplyHandler(const Identity& sent) {
  return [form = Ref<Pop_Authentication>(this), sent](const ResponseData& data) {
    form.IsAlive() ? form->OnResponse(sent, data) : ZVLoading::Hide();
  };
}

void Pop_Authentication::OnResponse(const Identity& sent, const ResponseData& data) {
  if (data.errcode == 0 && data.status == ResponseData::kPending && requestCount < kMaxQueries) {
    Log::w(fmt::format("第{}次查询认证结果", requestCount));
    Poll(sent);
    return;
  }
  ZVLoading::Hide();
  if (data.errcode == 0 && data.status == ResponseData::kVerified) return Accept(sent, data.pi);
  ReportFailure(data);
}

Routine Pop_Authentication::Poll(Identity sent) {
  co_await RealTime{kQueryInterval};  // the game below may be paused, and the player cannot reach it
  ++requestCount;
  Authentication::QueryIdCard(Tools::md5(sent.idNumber), ReplyHandler(sent));
}

void Pop_Authentication::Accept(const Identity& verified, const std::string& pi) {
  AuthData::SaveAuthentication(verified.name, verified.idNumber);
  AuthData::SavePi(pi);
  UserData& user = UserData::GetData();
  user.SetTkId(Tools::GetTkID());
  user.SetIDName(verified.name);
  user.SetIDNumber(verified.idNumber);
  Closed();
}

void Pop_Authentication::Closed() {
  if (!closeAction) LogInfo("==Pop_Authentication closeAction is null");
  RunLocal<Ref<Pop_Authentication>>() = nullptr;
  Authentication_Flow::RemoveChild(&node());
  if (closeAction) closeAction();
}

}  // namespace Z_SDK
