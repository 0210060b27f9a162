// The settings file that `--config` lays over the packaged records: read at the start, checked for names the
// game does not know, then read by the records' own readers.
#include <stdexcept>

#include "core/clock/time_settings.h"
#include "core/platform/build_setting.h"
#include "core/user/user_data.h"
#include "core/zip/archive.h"
#include "engine/net/http_transport.h"
#include "fuzz/fuzz_run.h"
#include "game/windows/links.h"
#include "host/settings_check.h"
#include "sdk/cloud/cloud_settings.h"
#include "sdk/identity/identity_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<fuzz::Run> run;
  try {
    run.emplace(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;  // the game names the file and exits
  }
  host::WarnOfUnknownSettings();
  Z_SDK::TimeSettings::Get();
  Zelvik::BuildSetting::Setting();
  Zelvik::UserData::RecordKey();
  Z_SDK::UnpackLimits::Load();
  Z_SDK::CloudSettings::Load();
  Z_SDK::IdentityService::Load();
  Brisel1::MakerLinks::Get();
  engine::HttpTransport();
  return 0;
}
