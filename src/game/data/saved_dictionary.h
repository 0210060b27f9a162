#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/collections/dictionary.h"
#include "core/namespaces.h"

namespace Brisel1 {

/// Texts by key, in the order they were first stored. Every change rewrites its file.
class SavedDictionary {
 public:
  explicit SavedDictionary(std::string file) : file_(std::move(file)) {}
  const std::string& file() const { return file_; }

  /// False when the file is missing or empty; throws when it is damaged. Either way the dictionary is empty.
  bool Load();
  /// Any text but the empty one counts as true, "0" too.
  bool IsSet(const std::string& key, bool whenAbsent) const;
  std::string Get(const std::string& key, const std::string& whenAbsent) const;
  void Save(const std::string& key, const std::string& value);
  /// Stores "0" under each key that is not set.
  void Ensure(const std::vector<std::string>& keys);

 private:
  void Write() const;

  std::string file_;
  TextMap entries_;
};

}  // namespace Brisel1
