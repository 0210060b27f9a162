#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/collections/dictionary.h"

/// The values of a remote-configuration service. This build has no client for one: a fetcher would fill
/// `allValues` and then set the flags. Main thread only.
namespace Z_SDK::RemoteConfig {

TextMap& allValues();
bool& isFetchComplete();
/// The service has started.
bool& isFirebaseInitSuc();

/// The empty text until the fetch is complete; then nothing for a missing key.
std::optional<std::string> getValue(const std::string& key);
inline std::optional<std::string> GetString(const std::string& key) { return getValue(key); }
/// The text of the version file.
inline std::optional<std::string> GetVersion() { return GetString("Version"); }

// These throw a `std::invalid_argument` for a value of another form.
/// Also throws for a missing key. The empty text is false.
bool GetBoolean(const std::string& key);
// A missing key is 0; the empty text is no number.
std::int64_t LongValue(const std::string& key);
double DoubleValue(const std::string& key);

}  // namespace Z_SDK::RemoteConfig
