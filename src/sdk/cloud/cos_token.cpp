#include "sdk/cloud/cos_token.h"

#include <fmt/core.h>

#include <set>

#include "core/clock/calendar.h"
#include "core/clock/get_server_time.h"
#include "core/http/http_client.h"
#include "core/json/json_util.h"
#include "core/log/log.h"
#include "core/timers/time_mgr.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "sdk/cloud/cos_analytics.h"
#include "sdk/cloud/cos_time.h"
#include "sdk/cloud/cos_tips.h"

namespace Z_SDK::CosToken {
namespace {

constexpr int kAttempts = 2, kTimeOutSeconds = 10;

/// The file to upload is the caller's.
void NameObject(CosArgs& args) {
  const std::string folder = args.GetAccessPath();
  const std::string stamp = Tools::GetStringTime("yyyyMMddHHmmss");
  switch (args.type) {
    case CosArgs::Type::Data: args.cosPath = folder + "/clouddata.zip"; break;
    case CosArgs::Type::CrashLog: args.cosPath = fmt::format("{}/logdata{}.zip", folder, stamp); break;
    case CosArgs::Type::User: args.cosPath = fmt::format("{}/{}.txt", folder, args.unionID); break;
    case CosArgs::Type::BugData:
      args.cosPath = fmt::format("{}/{}_{}.zip", folder, args.unionID, stamp);
      break;
  }
}

/// Whether the object is this upload's own. The key of a report's or a log's archive names the second it was
/// asked for, and a later upload under a key in use would take the place of the object that a report's link
/// leads to; so a key once used this run is never used again.
bool Claim(const CosArgs& args) {
  const bool stamped = args.type == CosArgs::Type::BugData || args.type == CosArgs::Type::CrashLog;
  return !stamped || engine::RunLocal<std::set<std::string>>().insert(args.cosPath).second;
}

/// Names the object and goes on, after waiting for the clock to give a key of its own where it must.
void GoOn(CosArgs args, const Callback& onAction) {
  NameObject(args);
  if (Claim(args)) return onAction(&args);
  TimeMgr::Instance().ActionUpdate([args, onAction](float) mutable {
    NameObject(args);
    if (!Claim(args)) return false;
    onAction(&args);
    return true;
  });
}

void ReportFailure(const std::string& message, const std::string& errorCode = {}) {
  LogMsg("换取临时密钥失败! error:" + message + errorCode);
  if (!message.empty()) CosAnalytics::CosExc("CosPostToken", message);
}

}  // namespace

void GetToken(const CosArgs& args, const std::string& cosBytesType, Callback onAction) {
  CosTips::Instance().ShowLoading("", args.showLoading);
  LogMsg("开始获取服务器时间");
  if (args.type == CosArgs::Type::User && GetServerTime::IsGetServerTime()) {
    return PostMsg(static_cast<int>(Tools::GetServerTime()), args, cosBytesType, std::move(onAction));
  }
  std::make_shared<CosTime>()->GetTime(args.region, [args, cosBytesType, onAction](int time) {
    if (time > 0) return PostMsg(time, args, cosBytesType, onAction);
    LogMsg("服务器时间获取失败!");
    onAction(nullptr);
  });
}

void PostMsg(int serverTime, CosArgs args, const std::string& cosBytesType, Callback onAction) {
  std::string body;
  Guarded(
      [&] { body = cosBytesType == "put" ? args.PutCosBytes(serverTime) : args.GetCosBytes(serverTime); });
  if (body.empty()) return onAction(nullptr);

  const std::string url = args.url.empty() ? CloudSettings::Load().china.keyUrl : args.url;
  CosTips::Instance().ShowLoading("", args.showLoading);
  LogMsg("开始换取临时密钥");
  auto onAnswer = [args = std::move(args), onAction = std::move(onAction)](const HttpRet& answer) mutable {
    TakeKey(answer, args) ? GoOn(std::move(args), onAction) : onAction(nullptr);
  };
  const Ref<HttpBase> request =
      HttpTools::Post(url, body, std::move(onAnswer), {}, kAttempts, kTimeOutSeconds);
  request->waitsInRealTime = true;
  request->service = "cloud key service";
}

bool TakeKey(const HttpRet& answer, CosArgs& args) {
  if (!answer.isOk()) {
    Log::w("CosToken", "tmpkey fail");
    ReportFailure(answer.msg());
    return false;
  }
  const std::optional<CosArgs> reply = JsonUtil::FromJson<CosArgs>(answer.text());
  if (!reply || reply->err_code > 0) {
    ReportFailure(answer.msg(), reply ? std::to_string(reply->err_code) : "");
    return false;
  }
  args.secretid = reply->secretid;
  args.secretkey = reply->secretkey;
  args.token = reply->token;
  args.start_time = reply->start_time;
  args.expire_time = reply->expire_time;
  args.otherStr = answer.text();
  LogMsg("换取临时密钥成功!");
  return true;
}

void LogMsg(std::string_view msg) { LogInfo(msg); }

}  // namespace Z_SDK::CosToken
