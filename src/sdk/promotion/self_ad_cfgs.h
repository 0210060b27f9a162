#pragma once

#include <string>
#include <vector>

// The promotions as the remote configuration holds them, under the key "Self_AD".
namespace Z_SDK {

/// What the pop-up needs. With any of it empty there is no promotion.
struct Promotion {
  std::string AppName, ImageUrl, DownUrl;
};

/// Whether this application's id is among those, which are joined by ",".
bool AimsAtThisApp(const std::string& packageNames);

struct SelfADInfo {
  std::string systemLanguage;  ///< as `Application::systemLanguage` names it
  std::string AppName, ImageUrl;
};

struct SelfADCfg {
  std::string ID, packageName, DownUrl;
  std::vector<SelfADInfo> I18N;

  /// That of the system's language, else the first; null when there is none.
  const SelfADInfo* GetInfo() const;
};

struct SelfADCfgs {
  std::vector<SelfADCfg> data;

  /// The entries that aim at this application, each laid over the ones before it.
  Promotion GetInfo() const;
};

}  // namespace Z_SDK
