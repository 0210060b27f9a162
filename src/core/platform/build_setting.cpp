/*
 * Keeps the build settings in a run-local optional that Setting fills on first use and ReLoad
 * empties, and lets build tools write a BuildSetting out as JSON.
 */
#include "core/platform/build_setting.h"

#include "core/files/file_util.h"
#include "core/json/json_util.h"
#include "core/json/packaged_record.h"
#include "engine/app/app.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"

namespace Zelvik {

RECORD(BuildSetting) { FIELDS(db, isAppBundle, customArgs, privacyUrl, termsUrl, channelName); }

BuildSetting& BuildSetting::Setting() {
  auto& setting = RunLocal<std::optional<BuildSetting>>();
  if (!setting) {
    // A missing record yields the defaults, so the optional is filled either way and the read is
    // not repeated.
    setting = LoadPackagedRecord<BuildSetting>("BuildSet");
  }
  return *setting;
}

// Destroys the kept settings, so a reference taken from Setting earlier must not be used
// afterwards.
void BuildSetting::ReLoad() { RunLocal<std::optional<BuildSetting>>().reset(); }

void BuildSetting::Save() const {
  Core::FileUtil::DeleteFileByPath(App::Current().folders().shipped / "Project/Resources/BuildSet.txt");
  const std::string json = JsonUtil::ToJson(*this);
  LogInfo("BuildSetting=> " + json);
  Core::FileUtil::WriteFileInProject("/Assets/Resources/BuildSet.txt", json);
}

}  // namespace Zelvik
