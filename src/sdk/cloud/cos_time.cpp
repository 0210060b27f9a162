#include "sdk/cloud/cos_time.h"

#include <utility>

#include "core/clock/http_time_client.h"
#include "core/http/http_client.h"
#include "core/log/log.h"
#include "engine/app/app.h"
#include "sdk/cloud/cloud_settings.h"
#include "sdk/cloud/cos_analytics.h"

namespace Z_SDK {
namespace {

/// An answer that took this many seconds, say in the background, no longer tells the time.
constexpr double kStaleAfter = 10;

}  // namespace

void CosTime::GetTime(std::string region, Callback callBack) {
  m_region = std::move(region);
  callBackTime = std::move(callBack);
  isRunCallBack = false;
  Ask();
}

void CosTime::Ask() {
  using namespace ServerHttpTimeClient::HttpServerTime;
  startTime = App::Current().SecondsRunning();
  reqCount = 0;
  const CloudSettings settings = CloudSettings::Load();
  if (m_region == CloudSettings::kHongKongRegion) {
    Request(settings.appStoreTimeUrl, Google_Parse);
    Request(settings.hongKongTimeUrl, Zelvik_Parse);
  } else {
    Request(settings.timeUrl, Zelvik_Parse);
  }
}

void CosTime::Request(const std::string& url, Parser parse) {
  ++reqCount;
  const auto onAnswer = [self = shared_from_this(), parse, askedAt = startTime](const HttpRet& answer) {
    // After a restart, the first round's other answer is as stale as the one that caused it.
    if (askedAt == self->startTime && !self->isRunCallBack) self->OnAnswer(answer, parse);
  };
  HttpTools::Get(url, onAnswer, {}, 1, HttpBase::kDefaultTimeOut)->service = "cloud time service";
}

void CosTime::OnAnswer(const HttpRet& answer, Parser parse) {
  Log::i("CosTime HttpCallBack");
  --reqCount;
  int time = 0;
  try {
    if (answer.isOk()) time = static_cast<int>(parse(answer.text()));
  } catch (const std::exception&) {
    // An unreadable answer is no answer.
  }

  if (time > 0) {
    const bool stale = App::Current().SecondsRunning() - startTime >= kStaleAfter;
    return stale && --reTryCount > 0 ? Ask() : Deliver(time);
  }
  if (reqCount > 0) return;
  Log::e("CosTimeError", answer.url + " get time fail");
  if (!answer.msg().empty()) CosAnalytics::CosExc("CosTimeError", answer.msg());
  Deliver(time);
}

void CosTime::Deliver(int time) {
  isRunCallBack = true;
  if (const Callback callBack = std::exchange(callBackTime, nullptr)) callBack(time);
}

}  // namespace Z_SDK
