#pragma once

#include <any>
#include <functional>
#include <string>
#include <variant>

#include "core/collections/dictionary.h"
#include "engine/base/action.h"
#include "engine/base/run_local.h"

namespace Z_SDK {

using AnalyticsValue = std::variant<std::string, int, double>;
using AnalyticsParameters = Dictionary<std::string, AnalyticsValue>;

/// A further receiver of the events; see `AnalyticsGA::RegisterAnalytics`.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void Init() = 0;
  virtual void OnEvent(const std::string& actionId) = 0;
  virtual void OnEvent(const std::string& actionId, const std::string& value) = 0;
  virtual void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) = 0;
};

/// The adapter of a vendor that also follows users.
class INewAnalytics {
 public:
  struct Hooks {
    std::function<AnalyticsParameters()> m_GetDynamicProperty;
    Action OnInitComplete;  ///< runs when TalkingData confirms its start
  };
  static Hooks& Shared() { return RunLocal<Hooks>(); }

  virtual ~INewAnalytics() = default;

  virtual void Init() = 0;
  virtual void Clear() = 0;
  virtual void SetUserID(const std::string& id) = 0;
  virtual void Register(const std::string& id) = 0;
  virtual void Login(const std::string& id) = 0;
  virtual void SetUserProperty(const AnalyticsParameters& parameters) = 0;
  virtual void SetUserSetOnce(const AnalyticsParameters& parameters) = 0;
  virtual void OnEvent(const std::string& actionId, const AnalyticsParameters& parameters) = 0;
  virtual void OnInstallReferrer(const std::any& obj) = 0;
  virtual void OnAdImpression(const std::any& obj) = 0;
};

/// Which vendors have confirmed their start.
struct AnalyticsState {
  static AnalyticsState& Instance() { return RunLocal<AnalyticsState>(); }

  bool IsFirebaseAnalyticsInit = false;
  bool IsAdjustAnalyticsInit = false;
  bool IsAppsFlyerAnalyticsInit = false;
  bool IsFacebookAnalyticsInit = false;
  bool IsGameAnalyticsInit = false;
  bool IsTalkingDataAnalyticsInit = false;
  bool IsThinkingAnalyticsInit = false;
};

}  // namespace Z_SDK
