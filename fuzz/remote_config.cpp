// A value of the remote configuration, read as a flag, as numbers and as the version file. A flag is one of
// the listed words and a number the whole text, or the read fails as a value of another form; the version
// file gives an entry of the running channel, or nothing.
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "core/platform/channel.h"
#include "core/text/conversions.h"
#include "fuzz/fuzz_run.h"
#include "sdk/remote/check_version.h"
#include "sdk/remote/remote_config.h"

namespace {

namespace RemoteConfig = Z_SDK::RemoteConfig;

[[noreturn]] void Fail(const std::string& what) {
  std::cerr << what << "\n";
  std::abort();
}

/// The reads throw only this for a value of another form.
template <class Read>
auto Reading(Read read) -> std::optional<decltype(read())> {
  try {
    return read();
  } catch (const std::invalid_argument&) {
    return std::nullopt;
  }
}

bool IsWordOf(const std::string& value, std::initializer_list<const char*> words) {
  const std::string lower = Zelvik::ToLower(value);
  for (const char* word : words) {
    if (lower == word) return true;
  }
  return false;
}

void CheckFlag(const std::string& value) {
  const std::optional<bool> flag = Reading([] { return RemoteConfig::GetBoolean("value"); });
  const bool yes = IsWordOf(value, {"1", "true", "t", "yes", "y", "on"});
  const bool no = IsWordOf(value, {"0", "false", "f", "no", "n", "off", ""});
  if (flag != (yes ? std::optional(true) : no ? std::optional(false) : std::nullopt))
    Fail("The flag is not read as its word says");
}

void CheckNumbers(const std::string& value) {
  const std::string text(Zelvik::Trim(value));
  const std::optional<std::int64_t> whole = Reading([] { return RemoteConfig::LongValue("value"); });
  errno = 0;
  char* end = nullptr;
  const long long expected = std::strtoll(text.c_str(), &end, 10);
  const bool isWhole = !text.empty() && end == text.c_str() + text.size() && errno == 0;
  if (whole != (isWhole ? std::optional<std::int64_t>(expected) : std::nullopt))
    Fail("The whole number is not the value's text");

  if (const std::optional<double> number = Reading([] { return RemoteConfig::DoubleValue("value"); })) {
    const double again = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() ||
        (again != *number && !(std::isnan(again) && std::isnan(*number))))
      Fail("The number is not the value's text");
  }
}

void CheckVersion() {
  const std::optional<Z_SDK::VersionInfo> info =
      Z_SDK::CheckVersion::GetCurVersionInfo(RemoteConfig::GetVersion().value_or(""));
  if (info && info->name != Z_SDK::Tools::GetChannelStr()) Fail("The version of another channel is given");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  const std::string value = fuzz::Text(data, size);
  RemoteConfig::allValues()["value"] = value;
  RemoteConfig::allValues()["Version"] = value;
  RemoteConfig::isFetchComplete() = true;

  CheckFlag(value);
  CheckNumbers(value);
  if (Reading([] { return RemoteConfig::GetBoolean("absent"); }) || RemoteConfig::LongValue("absent") != 0 ||
      RemoteConfig::DoubleValue("absent") != 0)
    Fail("A missing key is not read as missing");
  CheckVersion();
  return 0;
}
