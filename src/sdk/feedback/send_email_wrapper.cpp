#include "sdk/feedback/send_email_wrapper.h"

#include "core/platform/channel.h"
#include "core/threads/loom.h"
#include "engine/base/log.h"
#include "sdk/feedback/smtp.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK {
namespace {

void QueueNotice(bool sent) {
  Loom::QueueOnMainThread([sent] {
    const ChannelID channel = Tools::Channel();
    if (Tools::IsHardCore() || channel == ChannelID::TapTap || channel == ChannelID::HYKB) {
      Authentication_Flow::ShowMsg(sent ? "反馈发送成功" : "反馈发送失败");
    }
  });
}

}  // namespace

bool SendEmailWrapper::SendEmail(const std::vector<EmailFormat>& list, const std::stop_token& stop) const {
  for (const EmailFormat& mail : list) {
    if (stop.stop_requested()) break;
    if (SendEmail(&mail, stop)) return true;
  }
  return false;
}

bool SendEmailWrapper::SendEmail(const EmailFormat* emailFormat, const std::stop_token& stop) const {
  if (!emailFormat || emailFormat->To.empty()) {
    LogError(emailFormat ? "EmailFormat 收件人不能为空 " : "EmailFormat 不能为空 ");
    return false;
  }
  EmailFormat mail = *emailFormat;
  if (mail.IsTest) mail.To = {testRecipient};
  try {
    LogInfo("开始发送邮件");
    SubmitMail(mail, timeOut, extraCaFile, stop);
    LogInfo("邮件发送成功");
    QueueNotice(true);
    return true;
  } catch (const std::exception& error) {
    LogWarning(error.what());
    QueueNotice(false);
    return false;
  }
}

}  // namespace Z_SDK
