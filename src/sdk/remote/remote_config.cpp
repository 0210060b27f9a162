/*
 * Reads typed values out of a map of texts. The map and both flags sit in one RunLocal record, and
 * the accessors return references, so a fetcher writes through them. It must fill the map before
 * it sets isFetchComplete, because getValue ignores the map until then.
 */
#include "sdk/remote/remote_config.h"

#include <regex>
#include <stdexcept>

#include "core/text/conversions.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace Z_SDK::RemoteConfig {
namespace {

struct Fetched {
  TextMap allValues;
  bool isFetchComplete = false;
  bool isFirebaseInitSuc = false;
};

template <class Number>
Number NumberValue(const std::string& key) {
  // The "0" stands in for a missing key after the fetch. Before it, getValue gives an empty text
  // instead of nothing, so the default does not apply and the call throws.
  const std::string value = getValue(key).value_or("0");
  if (const std::optional<Number> number = ParseNumber<Number>(value)) return *number;
  throw std::invalid_argument("ConfigValue '" + value + "' is not a number");
}

}  // namespace

TextMap& allValues() { return RunLocal<Fetched>().allValues; }

bool& isFetchComplete() { return RunLocal<Fetched>().isFetchComplete; }

bool& isFirebaseInitSuc() { return RunLocal<Fetched>().isFirebaseInitSuc; }

std::optional<std::string> getValue(const std::string& key) {
  if (!isFetchComplete()) {
    LogInfo("FirebaseRemoteConfig is not FetchComplete");
    return "";
  }
  const std::string* value = allValues().Find(key);
  return value ? std::optional(*value) : std::nullopt;
}

bool GetBoolean(const std::string& key) {
  static const std::regex booleanTruePattern("^(1|true|t|yes|y|on)$", std::regex::icase);
  // The empty alternative at the end matches the empty text, which makes GetBoolean false, not an
  // exception, before the fetch is complete.
  static const std::regex booleanFalsePattern("^(0|false|f|no|n|off|)$", std::regex::icase);
  const std::optional<std::string> value = getValue(key);
  if (!value) throw std::invalid_argument("The remote configuration has no '" + key + "'");
  if (std::regex_match(*value, booleanTruePattern)) return true;
  if (std::regex_match(*value, booleanFalsePattern)) return false;
  throw std::invalid_argument("ConfigValue '" + *value + "' is not a boolean value");
}

std::int64_t LongValue(const std::string& key) { return NumberValue<std::int64_t>(key); }

double DoubleValue(const std::string& key) { return NumberValue<double>(key); }

}  // namespace Z_SDK::RemoteConfig
