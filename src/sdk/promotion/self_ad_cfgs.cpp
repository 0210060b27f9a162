/*
 * Chooses what this application promotes from the configured entries, first by its id, then by the
 * system's language.
 */
#include "sdk/promotion/self_ad_cfgs.h"

#include <algorithm>

#include "core/platform/application.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

RECORD(SelfADInfo) { FIELDS(systemLanguage, AppName, ImageUrl); }
RECORD(SelfADCfg) { FIELDS(ID, packageName, DownUrl, I18N); }
RECORD(SelfADCfgs) { FIELDS(data); }

bool AimsAtThisApp(const std::string& packageNames) {
  // The outer commas let only whole ids match: com.a.b is found in com.a.b,com.c but not in
  // com.a.bc.
  return ("," + packageNames + ",").find("," + Zelvik::Application::identifier() + ",") != std::string::npos;
}

const SelfADInfo* SelfADCfg::GetInfo() const {
  if (I18N.empty()) return nullptr;
  const auto found =
      std::ranges::find(I18N, Zelvik::Application::systemLanguage(), &SelfADInfo::systemLanguage);
  return found == I18N.end() ? &I18N.front() : &*found;
}

Promotion SelfADCfgs::GetInfo() const {
  Promotion promotion;
  for (const SelfADCfg& entry : data) {
    if (!AimsAtThisApp(entry.packageName)) continue;
    promotion.DownUrl = entry.DownUrl;
    // An entry without texts changes only the download address; name and picture stay as an
    // earlier entry left them.
    if (const SelfADInfo* info = entry.GetInfo()) {
      promotion.AppName = info->AppName;
      promotion.ImageUrl = info->ImageUrl;
    }
  }
  return promotion;
}

}  // namespace Z_SDK
