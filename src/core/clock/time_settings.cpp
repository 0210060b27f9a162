/*
 * Lists the fields of the time-source records for loading, and reads the packaged "ServerTime"
 * record when its holder is constructed.
 */
#include "core/clock/time_settings.h"

#include "core/json/packaged_record.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {
namespace {

struct LoadedSettings {
  TimeSettings settings = LoadPackagedRecord<TimeSettings>("ServerTime");
};

}  // namespace

RECORD(TimeService) { FIELDS(hosts, fragment); }

RECORD(TimeSettings) {
  FIELDS(videoSite, commerceSite, secondCommerceSite, publisher, appStore, contentNetwork);
  FIELDS(ntpUrl_en, ntpUrl_cn, ntpPort);
}

// Code that starts a worker calls this first, so that the loading does not fall to the worker.
const TimeSettings& TimeSettings::Get() { return RunLocal<LoadedSettings>().settings; }

}  // namespace Z_SDK
