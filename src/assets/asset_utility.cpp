/*
 * Supplies platform folders, shipped paths, the clock and optional logging to the request classes.
 */
#include "assets/asset_utility.h"

#include "assets/asset_config.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/time/time.h"

namespace Zelvik::AssetUtility {

// The same names serve as folders in the shipped data and in download addresses, so both have to
// be laid out alike.
std::optional<std::string> GetPlatformName() {
  switch (App::Current().host().device().platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhone: return "iOS";
    case RuntimePlatform::MacOS: return "OSX";
    case RuntimePlatform::Windows: return "Windows";
    case RuntimePlatform::WebGL: return "WebGL";
    default: return std::nullopt;
  }
}

std::string GetAbPath(const std::string& fileName) {
  const std::optional<std::string> platform = GetPlatformName();
  if (!platform) return "";
  const std::string folder = App::Current().folders().shipped / *platform;
  // Takes the bundle's name and looks up its file name; a name the manifest does not list is used
  // as it is.
  return fileName.empty() ? folder : folder + "/" + AssetConfig::GetAbConfig(fileName).RealName;
}

double NowTime() {
  // Rounds to the nearest millisecond, so 1.6 ms becomes 2.
  const auto now = std::chrono::round<std::chrono::milliseconds>(Time::WallClock());
  return static_cast<double>(now.time_since_epoch().count());
}

void Log(std::string_view line) {
  if (AssetConfig::Current().ShowLog) LogInfo(line);
}

}  // namespace Zelvik::AssetUtility
