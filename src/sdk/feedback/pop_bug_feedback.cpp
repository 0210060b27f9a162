#include "sdk/feedback/pop_bug_feedback.h"

#include <regex>

#include "core/platform/channel.h"
#include "engine/reflect/declare.h"
#include "sdk/feedback/feedback.h"
#include "sdk/overlay/overlay.h"
#include "sdk/overlay/sdk_font.h"

namespace Zelvik {

using namespace Z_SDK;

COMPONENT(Pop_BugFeedback, AuthenticationPopBase) {
  FIELDS(texts, m_btnText, m_TitleText, m_NamePlaceholder, m_BodyPlaceholder, m_input1, m_input2);
  HANDLERS(Btn_Send, Btn_Close);
}

namespace {

void Toast(const char* overseas, const char* domestic) {
  Authentication_Flow::ShowMsg(Tools::IsOverseasStore() ? overseas : domestic);
}

void ToastResult(bool delivered) {
  delivered ? Toast("send successfully", "反馈发送成功") : Toast("send fail", "反馈发送失败");
}

}  // namespace

void Pop_BugFeedback::OpenBugFeedback() { Authentication_Flow::OpenPopUp<Pop_BugFeedback>(); }

bool Pop_BugFeedback::IsEmail(const std::string& email) {
  return std::regex_match(email, std::regex(EMAIL_PATTERN));
}

bool Pop_BugFeedback::IsQQ(const std::string& qq) {
  return std::regex_match(qq, std::regex(R"(^\d{5,15}$)"));
}

void Pop_BugFeedback::Start() {
  m_btnText->text = Tools::IsChinese() && !Tools::IsOverseasStore() ? "提交" : "Submit";
  if (Tools::IsOverseasStore()) {
    m_TitleText->text = "BugFeedback";
    m_NamePlaceholder->text = "Your email";
    m_BodyPlaceholder->text = "Problem description";
  }
  ShowSlowAnim();
  WaitForSdkFont(*this, texts);
}

void Pop_BugFeedback::Btn_Send() {
  if (isSending) return;
  const std::string& contact = m_input1->text();
  if (!IsEmail(contact) && !IsQQ(contact)) return Toast("Email Error", "联系方式输入错误");
  if (m_input2->text().empty()) return Authentication_Flow::ShowMsg("反馈内容不能为空");
  isSending = true;
  FeedBack::Send((IsEmail(contact) ? "Email:" : "QQ:") + contact, m_input2->text(), ToastResult);
  Toast("sending", "反馈发送中");
  Btn_Close();
}

void Pop_BugFeedback::Btn_Close() { Authentication_Flow::RemoveChild(&node()); }

}  // namespace Zelvik
