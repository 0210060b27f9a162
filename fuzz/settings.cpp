// The settings file that `--config` lays over the packaged records: read at the start, checked for names the
// game does not know, then read by the records' own readers. What the game keeps of it is no deeper than the
// parser's bound, which much of what is done with a tree afterwards relies on.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "core/clock/time_settings.h"
#include "core/platform/build_setting.h"
#include "core/user/user_data.h"
#include "core/zip/archive.h"
#include "engine/assets/resources.h"
#include "engine/json/parse_json.h"
#include "engine/net/http_transport.h"
#include "fuzz/fuzz_run.h"
#include "game/windows/links.h"
#include "host/settings_check.h"
#include "sdk/cloud/cloud_settings.h"
#include "sdk/identity/identity_service.h"

namespace {

/// Levels of objects and lists, counting the outermost one, as the parser counts them.
std::size_t Depth(const engine::Json& tree) {
  std::size_t deepest = 0;
  if (tree.is_structured()) {
    for (const engine::Json& member : tree) deepest = std::max(deepest, Depth(member));
    ++deepest;
  }
  return deepest;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::optional<fuzz::Run> run;
  try {
    run.emplace(fuzz::Text(data, size));
  } catch (const std::runtime_error&) {
    return 0;  // the game names the file and exits
  }
  if (Depth(engine::Resources::Settings()) > engine::kDeepestJson) {
    std::cerr << "The settings were kept nested deeper than the parser's bound\n";
    std::abort();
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
