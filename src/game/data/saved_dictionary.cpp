/*
 * Keeps texts by key in memory and mirrors them to one JSON file. Lookups touch only the memory;
 * Save rewrites the whole file on each call, Ensure only when it has changed something.
 */
#include "game/data/saved_dictionary.h"

#include "core/json/serialization.h"
#include "game/data/file_manager.h"

namespace Brisel1 {

using Stored = Serialization<std::string, std::string>;

bool SavedDictionary::Load() {
  // Cleared first, so that neither a missing file nor a parse that throws leaves entries of an
  // earlier load.
  entries_.clear();
  const std::string json = FileManager::ReadFile(file_);
  if (json.empty()) return false;
  entries_ = Stored::FromJson(json).ToDictionary();
  return true;
}

bool SavedDictionary::IsSet(const std::string& key, bool whenAbsent) const {
  const std::string* value = entries_.Find(key);
  return value ? !value->empty() : whenAbsent;
}

std::string SavedDictionary::Get(const std::string& key, const std::string& whenAbsent) const {
  const std::string* value = entries_.Find(key);
  return value ? *value : whenAbsent;
}

void SavedDictionary::Save(const std::string& key, const std::string& value) {
  entries_[key] = value;
  Write();
}

void SavedDictionary::Ensure(const std::vector<std::string>& keys) {
  const TextMap before = entries_;
  for (const std::string& key : keys) {
    // A key stored with an empty text is not set either, so its text becomes "0".
    if (!IsSet(key, false)) entries_[key] = "0";
  }
  if (entries_ != before) Write();
}

void SavedDictionary::Write() const { FileManager::WriteFile(file_, Stored(entries_).ToJson()); }

}  // namespace Brisel1
