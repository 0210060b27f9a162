/*
 * Gathers what the system tells about itself from environment variables, small system files and
 * device nodes. DescribeDevice fills gaps with fallbacks, while DefaultDataFolder throws if
 * neither variable yields a folder. DataHome serves both the saves and the search for desktop
 * entries.
 */
#include "host/desktop/environment.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/crypto/digest.h"
#include "host/build_info.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// A missing file leaves the line empty just as an empty one does, so both give the fallback.
std::string FirstLine(const char* file, const std::string& fallback) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return line.empty() ? fallback : line;
}

/// "de" of "de_AT.UTF-8", asking the variables in the order that translated programs do.
std::string Language() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = Environment(variable);
    if (locale.empty()) continue;
    // Looks at the whole locale, since the cut below would leave "zh" of "zh_TW.UTF-8" and lose
    // the script.
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return "zh-Hant";
    // The colon is there for LANGUAGE, which may hold a list: "de:en" gives "de".
    const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
    // The cut comes first, so "C.UTF-8" also ends up as "en".
    return language == "C" || language == "POSIX" ? "en" : language;
  }
  return "en";
}

/// Empty when there is no home folder.
fs::path DataHome() {
  // A relative path counts as not set, as the XDG rules ask.
  if (fs::path chosen = Environment("XDG_DATA_HOME"); chosen.is_absolute()) return chosen;
  const fs::path home = Environment("HOME");
  return home.empty() ? home : home / ".local/share";
}

}  // namespace

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

engine::DeviceInfo DescribeDevice() {
  utsname system{};
  uname(&system);
  return {
      .language = Language(),
      .model = FirstLine("/sys/class/dmi/id/product_name", "Desktop"),
      .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
      // The machine's own id must not leave it, so this game gets one derived from it.
      .uniqueId = Zelvik::Md5Hex("doorstep:" + FirstLine("/etc/machine-id", system.nodename)),
  };
}

bool HasGraphicsCard() {
  // Only asks whether a device node exists, not whether it may be opened.
  return std::ranges::any_of(std::array{"/dev/dri/renderD128", "/dev/nvidiactl", "/dev/dxg"},
                             [](const char* device) { return access(device, F_OK) == 0; });
}

fs::path DefaultDataFolder() {
  const fs::path dataHome = DataHome();
  if (dataHome.empty()) {
    throw std::runtime_error("There is no data folder: set HOME or XDG_DATA_HOME, or give --data");
  }
  return dataHome / "doorstep";
}

fs::path FindShippedFolder() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = programFolder / "bundles";
  const fs::path installed = (programFolder / kInstalledBundles).lexically_normal();
  // The folder beside the program wins if both exist, and is also the answer if neither does, so
  // the result may name a missing folder.
  return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

bool IsApplicationInstalled(const std::string& id) {
  // A slash would lead out of the applications folder, and a null would cut the path short. The
  // length 2 is needed, or the view would end before the null.
  if (id.find_first_of(std::string_view("/\0", 2)) != std::string::npos) return false;
  const std::string shared = Environment("XDG_DATA_DIRS");
  // Without a home folder the first entry is empty, and the loop skips it.
  std::istringstream folders(DataHome().string() + ":" +
                             (shared.empty() ? "/usr/local/share:/usr/share" : shared));
  for (std::string folder; std::getline(folders, folder, ':');) {
    // With an error code, a folder that cannot be read counts as one without the entry instead of
    // throwing.
    std::error_code unreadable;
    if (!folder.empty() && fs::exists(fs::path(folder) / "applications" / (id + ".desktop"), unreadable))
      return true;
  }
  return false;
}

}  // namespace host
