/*
 * Keeps the preferences as one JSON object in memory, filled from the file when its store is
 * constructed. A getter looks its key up there and lets a predicate decide whether the stored type
 * fits before converting it. A setter or deletion changes the object first and then writes all of
 * it out again, unless nothing would change.
 */
#include "engine/storage/preferences.h"

#include <cstdint>
#include <utility>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/json/parse_json.h"
#include "engine/storage/files.h"

namespace engine::Preferences {
namespace {

// The result is an object on each path, which indexing by key in `Set` relies on. `values` stays
// null when the read or the parse fails, so that case ends like a file that holds an array: set
// aside, and an empty object in its place.
Json Read() {
  Json values;
  bool missing = false;
  Guarded([&] {
    const std::optional<std::string> text = ReadSaveFile(File());
    missing = !text;
    if (text) values = ParseJsonOrNull(*text);
  });
  if (missing) return Json::object();
  if (values.is_object()) return values;
  LogWarning("The preferences in " + File().string() + " are damaged and have been set aside");
  SetAside(File());
  return Json::object();
}

struct Store {
  Json values = Read();
};

Json& Values() { return RunLocal<Store>().values; }

void Save() {
  // With `replace`, a string that is not valid UTF-8 is written with substitute characters; the
  // default handler would throw and nothing would be saved.
  Guarded([] { WriteFileAtomically(File(), Values().dump(1, ' ', false, Json::error_handler_t::replace)); });
}

template <class T>
T Get(const std::string& key, bool (*holds)(const Json&), const T& fallback) {
  const auto found = Values().find(key);
  return found != Values().end() && holds(*found) ? found->get<T>() : fallback;
}

/// One beyond an int would read back wrapped, as another number.
bool HoldsInt(const Json& value) {
  // Unsigned comes first because `is_number_integer` is true for it as well. Read as signed,
  // 18446744073709551615 would become -1 and pass for an int.
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}
bool HoldsFloat(const Json& value) { return value.is_number_float(); }
bool HoldsString(const Json& value) { return value.is_string(); }

void Set(const std::string& key, const Json& value) {
  Json& stored = Values()[key];
  // JSON numbers compare by value, so 1 equals 1.0. Without the second test, setting the float 1.0
  // over a stored integer 1 would be skipped, and `GetFloat` would go on giving the fallback. A
  // new key starts as null here.
  if (stored == value && stored.is_number_float() == value.is_number_float()) return;
  stored = value;
  Save();
}

}  // namespace

int GetInt(const std::string& key, int fallback) { return Get(key, &HoldsInt, fallback); }
float GetFloat(const std::string& key, float fallback) { return Get(key, &HoldsFloat, fallback); }

std::string GetString(const std::string& key, const std::string& fallback) {
  return Get(key, &HoldsString, fallback);
}

bool HasKey(const std::string& key) { return Values().contains(key); }

void SetInt(const std::string& key, int value) { Set(key, value); }
void SetFloat(const std::string& key, float value) { Set(key, value); }
void SetString(const std::string& key, const std::string& value) { Set(key, value); }

void DeleteKey(const std::string& key) {
  if (Values().erase(key) > 0) Save();
}

void DeleteAll() {
  Values().clear();
  Save();
}

std::filesystem::path File() { return App::Current().folders().data / "preferences.json"; }

void Reload() { Values() = Read(); }

}  // namespace engine::Preferences
