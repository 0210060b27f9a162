#pragma once

#include <functional>
#include <string>

// The routes of a player's report to the publisher's team chat. Each uploads a copy of the save data and
// posts the report with a link to it. Main thread only.
namespace Z_SDK {

/// Runs exactly once, and at once when no address is set; may be empty.
using FeedbackCallback = std::function<void(bool delivered)>;

/// The addresses hold the robots' tokens: they must never reach the log.
struct FeedBackWebHookAsset {
  std::string dingtalkWebhookUrl, feishuWebhookUrl;
  std::string wechatWebhookUrl;  ///< no route reads it
  float timeOut = 15;            ///< seconds for one post
};

namespace FeedBack {
/// DingTalk, else Feishu. When both fail, the callback hears false and the report goes by mail.
void Send(const std::string& _contact, const std::string& _feedback, FeedbackCallback _callBack);
}  // namespace FeedBack

namespace DingtalkFeedback {
void Send(const std::string& _contact, const std::string& _feedback, FeedbackCallback _callBack);
}

namespace FeishuFeedback {
void Send(const std::string& _contact, const std::string& _feedback, FeedbackCallback _callBack);
}

}  // namespace Z_SDK
