#include "host/settings_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/json/json.h"
#include "engine/json/record_json.h"
#include "engine/reflect/type.h"

namespace host {
namespace {

using engine::Json;

/// The records that the game reads without shipping them, and the class that each is read into (none for a
/// plain text). A channel's record of analytics lies at "ZSDK/PLATFORM/CHANNEL/NAME" or "ZSDK/CHANNEL/NAME".
struct Unshipped {
  std::string_view name, record;
};
constexpr Unshipped kUnshipped[] = {
    {"abmd5", ""},
    {"cfg_data/configfiles", ""},
    {"AdConfig", "AdConfigData"},
    {"BeaconAsset", "BeaconAsset"},
    {"MiniGameCfgAsset", "MiniGameCfgAsset"},
};
constexpr std::string_view kByChannel[] = {"AnalyzeAsset", "BeaconAsset"};

/// A record that the game reads, with its packaged text where it ships one.
struct Record {
  std::string name;
  std::optional<std::string> packaged;
};

/// The record that `name` is read as; none for one that the game never reads.
std::optional<Record> RecordOf(const std::string& name) {
  if (name.starts_with("ZSDK/")) {
    const std::string last = name.substr(name.rfind('/') + 1);
    return std::ranges::count(kByChannel, last) ? RecordOf(last) : std::nullopt;
  }
  std::optional<std::string> packaged = engine::Resources::LoadPackagedText(name);
  if (!packaged && !std::ranges::count(kUnshipped, name, &Unshipped::name)) return std::nullopt;
  return Record{name, std::move(packaged)};
}

class Checker {
 public:
  explicit Checker(std::string record) : record_(std::move(record)) {}

  /// Against the members of the packaged record, at every depth.
  void Compare(const Json& given, const Json& packaged, const std::string& path = "") const {
    for (const auto& [key, value] : given.items()) {
      const Json* known = nullptr;
      for (auto member = packaged.begin(); !known && member != packaged.end(); ++member) {
        if (engine::NamesAnyCase(key, member.key())) known = &*member;
      }
      if (!known) {
        Warn(path + key);
      } else if (value.is_object() && known->is_object()) {
        Compare(value, *known, path + key + ".");
      }
    }
  }

  /// Against the fields of the class that the record is read into.
  void Compare(const Json& given, const engine::Class& cls, const std::string& path = "") const {
    for (const auto& [key, value] : given.items()) {
      const engine::Field* field = FieldFor(cls, key);
      if (!field) {
        Warn(path + key);
        continue;
      }
      const bool nested = value.is_object() && field->type->kind == engine::Type::Kind::Record;
      if (const engine::Class* inner = nested ? engine::FindClass(*field->type->id) : nullptr) {
        Compare(value, *inner, path + key + ".");
      }
    }
  }

 private:
  static const engine::Field* FieldFor(const engine::Class& cls, std::string_view key) {
    for (const engine::Class* level = &cls; level; level = level->Base()) {
      const auto found = std::ranges::find_if(
          level->fields, [&](const auto& f) { return engine::NamesAnyCase(key, f.name); });
      if (found != level->fields.end()) return &*found;
    }
    return nullptr;
  }

  void Warn(const std::string& member) const {
    engine::LogWarning(fmt::format(
        "The settings of \"{}\" hold \"{}\", which the game does not know: it is not used", record_, member));
  }

  std::string record_;
};

}  // namespace

void WarnOfUnknownSettings() {
  for (const auto& [name, given] : engine::Resources::Settings().items()) {
    const std::optional<Record> record = RecordOf(name);
    if (!record) {
      engine::LogWarning(fmt::format(
          "The settings file names \"{}\", which is no record of the game: it is not used", name));
      continue;
    }
    if (!given.is_object()) continue;
    const Checker checker(name);
    if (record->packaged) {
      const Json tree = Json::parse(*record->packaged, nullptr, false);
      if (tree.is_object()) checker.Compare(given, tree);
    } else if (const auto unshipped = std::ranges::find(kUnshipped, record->name, &Unshipped::name);
               !unshipped->record.empty()) {
      if (const engine::Class* cls = engine::FindClass(unshipped->record)) checker.Compare(given, *cls);
    }
  }
}

}  // namespace host
