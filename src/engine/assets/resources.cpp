/*
 * Serves the run's records by name, from one packaged bundle with overrides laid over it. `Open`
 * loads the bundle first and then turns each member of the settings file into an override, merged
 * with the packaged record where it is not a plain string. `LoadText` asks the overrides before
 * the bundle, and `ReadRecord` parses what it gives and hands it to a reader. Templates, sprites
 * and fonts come straight from the bundle.
 */
#include "engine/assets/resources.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/assets/asset_types.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/json/json.h"
#include "engine/json/parse_json.h"
#include "engine/storage/files.h"

namespace engine::Resources {
namespace {

struct Store {
  // Held strongly, which keeps the bundle alive and so mounted for the whole run.
  BundlePtr bundle;
  Json settings = Json::object();
  // A name without a text hides the packaged record; a name that is absent lets it through.
  std::map<std::string, std::optional<std::string>, std::less<>> overrides;
};

/// The records of the wrong kind that a warning has named in this run.
struct Named {
  std::mutex mutex;
  std::set<std::string, std::less<>> records;
};

template <class T>
std::shared_ptr<const T> Load(std::string_view name) {
  const BundlePtr& bundle = RunLocal<Store>().bundle;
  return bundle ? bundle->Load<T>(name) : nullptr;
}

/// As a JSON merge patch, in time linear in the sizes of both rather than in their product.
void Merge(Json& record, const Json& patch) {
  // Anything but an object, arrays included, replaces the record whole.
  if (!patch.is_object()) {
    record = patch;
    return;
  }
  if (!record.is_object()) record = Json::object();
  Json::object_t& members = record.get_ref<Json::object_t&>();
  members.reserve(members.size() + patch.size());  // so that the names viewed in `at` stay where they are
  std::unordered_map<std::string_view, std::size_t> at;
  // `at.size()` is read before the insertion, so it numbers the members 0, 1, 2 and so on.
  for (const auto& member : members) at.emplace(member.first, at.size());
  std::unordered_set<std::string_view> removed;
  for (const auto& [name, value] : patch.items()) {
    const auto found = at.find(name);
    if (value.is_null()) {
      // Only noted for now, since erasing here would shift the positions kept in `at`. With
      // {"a":1,"b":2,"c":3} and the patch {"b":null,"c":4}, c is still found at 2, and the pass at
      // the end keeps a and c in order.
      removed.insert(name);
    } else if (found != at.end()) {
      Merge((members.begin() + static_cast<std::ptrdiff_t>(found->second))->second, value);
    } else {
      // Merged into a null rather than copied, so that nulls inside the patch are dropped too:
      // {"a":{"b":null}} adds {"a":{}}.
      Merge(members.emplace_back(name, nullptr).second, value);
      at.emplace(members.back().first, members.size() - 1);
    }
  }
  if (removed.empty()) return;
  Json::object_t kept;
  for (auto& [name, value] : members) {
    if (!removed.contains(name)) kept.emplace_back(name, std::move(value));
  }
  members.swap(kept);
}

std::optional<std::string> Overlaid(const std::string& name, const Json& setting) {
  if (setting.is_null()) return std::nullopt;
  // Taken as the record's text as it stands, without JSON quotes or merging.
  if (setting.is_string()) return setting.get<std::string>();
  // A missing record counts as an empty object, so the setting alone makes it up.
  Json record = ParseJsonOrNull(LoadText(name).value_or("{}"));
  Merge(record, setting);
  return record.dump();
}

Json ReadSettings(const std::filesystem::path& file) {
  std::string cause = "it must hold one JSON object";
  // No message of the parser's: they quote the text, which may be a secret.
  try {
    if (const std::optional<std::string> text = ReadFileUpTo(file, kLargestSettingsFile)) {
      Json settings = ParseJson(*text);
      if (settings.is_object()) return settings;
    } else {
      cause = fmt::format("it holds more than the {} bytes that it may", kLargestSettingsFile);
    }
  } catch (const Json::parse_error& error) {
    // The specific JSON errors come before `Json::exception`, their base; likewise `system_error`
    // comes before `runtime_error`. In another order the general handler would hide the precise
    // cause.
    cause = fmt::format("it is not valid JSON at byte {}", error.byte);
  } catch (const Json::out_of_range&) {
    cause = "it holds a number beyond what a double can hold";
  } catch (const Json::exception&) {
    cause = "it is not valid JSON";
  } catch (const std::system_error& error) {
    cause = error.code().message();
  } catch (const std::runtime_error& error) {
    cause = error.what();  // the depth, named by ParseJson
  }
  throw std::runtime_error(fmt::format("Cannot use the settings file {}: {}", file.string(), cause));
}

}  // namespace

void Open(const std::filesystem::path& bundle, const std::filesystem::path& settings) {
  if (!bundle.empty()) {
    Store& store = RunLocal<Store>();
    // Must precede the settings, because `Overlaid` merges them into the packaged text.
    store.bundle = Bundle::Open(bundle);
    store.bundle->Mount();
  }
  if (settings.empty()) return;
  Json& overlay = RunLocal<Store>().settings;
  overlay = ReadSettings(settings);
  for (const auto& [name, setting] : overlay.items()) Override(name, Overlaid(name, setting));
}

TemplatePtr LoadTemplate(std::string_view name) { return Load<Template>(name); }

SpritePtr LoadSprite(std::string_view name) { return Load<Sprite>(name); }

FontPtr LoadFont(std::string_view name) { return Load<Font>(name); }

std::optional<std::string> LoadText(std::string_view name) {
  const auto& overrides = RunLocal<Store>().overrides;
  // Returns even when the override holds no text; falling through would bring a hidden record
  // back.
  if (const auto found = overrides.find(name); found != overrides.end()) return found->second;
  return LoadPackagedText(name);
}

std::optional<std::string> LoadPackagedText(std::string_view name) {
  const TextAssetPtr asset = Load<TextAsset>(name);
  return asset ? std::optional(asset->text) : std::nullopt;
}

// True only when `read` ran to its end. If it throws halfway, whatever it has already stored
// stays, so a reader should store its results last.
bool ReadRecord(std::string_view name, const std::function<void(const Json&)>& read) {
  const std::optional<std::string> text = LoadText(name);
  if (!text || text->empty()) return false;
  try {
    const Json tree = ParseJson(*text);
    // A JSON null counts as no record, like an empty text, and gives no warning.
    if (tree.is_null()) return false;
    read(tree);
    return true;
  } catch (const std::exception&) {
    // Not the reader's message: it may quote the value, which may be a secret.
    Named& named = RunLocal<Named>();
    const std::scoped_lock lock(named.mutex);
    // Only the first insertion of a name succeeds, which limits the warning to one for each
    // record.
    if (named.records.emplace(name).second) {
      LogWarning(fmt::format("The settings \"{}\" hold a value of the wrong kind and are not used", name));
    }
    return false;
  }
}

const Json& Settings() { return RunLocal<Store>().settings; }

void Override(const std::string& name, std::optional<std::string> text) {
  RunLocal<Store>().overrides[name] = std::move(text);
  Named& named = RunLocal<Named>();
  const std::scoped_lock lock(named.mutex);
  // The new text has not been judged yet, so a fault in it may be warned of again.
  named.records.erase(name);
}

}  // namespace engine::Resources
