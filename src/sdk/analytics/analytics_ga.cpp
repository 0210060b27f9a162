#include "sdk/analytics/analytics_ga.h"

#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "sdk/analytics/talking_data.h"

namespace Z_SDK::AnalyticsGA {
namespace {

constexpr const char* kTrigger = "触发条件";

struct Sinks {
  std::vector<std::shared_ptr<IAnalytics>> regList;
};

template <class... Arguments>
void TellSinks(const Arguments&... arguments) {
  const auto sinks = RunLocal<Sinks>().regList;  // a copy, because a sink may register another
  for (const auto& sink : sinks) sink->OnEvent(arguments...);
}

void Report(const std::string& eventId, const std::string& key, const AnalyticsValue& value) {
  TalkingDataGA::OnEvent(eventId, {{key, value}});
}

}  // namespace

void RegisterAnalytics(std::shared_ptr<IAnalytics> analytics) {
  if (analytics) RunLocal<Sinks>().regList.push_back(std::move(analytics));
}

void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) {
  TalkingDataGA::OnEvent(actionId, parameters);
  TellSinks(actionId, parameters);
}

void OnEvent(const std::string& eventId, const std::string& parameterKey, const std::string& parameterVal) {
  OnEvent(eventId, AnalyticsParameters{{parameterKey, parameterVal}});
}

void OnEvent(const std::string& eventId) {
  OnEvent(eventId, kTrigger, "1");
  TellSinks(eventId);
}

void OnEvent(const std::string& eventId, const std::string& value) {
  OnEvent(eventId, kTrigger, value);
  TellSinks(eventId, value);
}

void ChapterCompleted(const std::string& chapterID) {
  if (!chapterID.empty()) OnEvent("Chapter" + chapterID + "_Completed");
}

void SetLevel(int level) {
  const std::string key = "talkingdatalevel";
  if (level <= Preferences::GetInt(key)) return LogInfo("当前统计等级小于旧等级,放弃上报");
  Preferences::SetInt(key, level);
  Report("等级", "Level", level);
}

void SkipGame(const std::string& eventID) {
  if (!eventID.empty()) Report("看广告", "跳过小游戏", eventID);
}

void BuyTip(const std::string& eventID) {
  if (!eventID.empty()) Report("看广告", "购买提示", eventID);
}

void OnEventReward(const std::string& parameter) {
  if (!parameter.empty()) Report("广告统计", "激励广告", parameter);
}

void OnWatchIntAds() { Report("onWatchIntAds", "插页广告", 1); }

void OnStartWatchRewardAds(const std::string& parameterKey, const std::string& paramVal) {
  Report("onStartWatchRewardAds", parameterKey, paramVal);
}

void OnWatchRewardAds(const std::string& parameterKey, const std::string& paramVal) {
  Report("onWatchRewardAds", parameterKey, paramVal);
}

}  // namespace Z_SDK::AnalyticsGA
