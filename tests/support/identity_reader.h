#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// A verified player, and the key of an earlier release, which shipped with it as the record key does now.
/// The name has a character beyond the Basic Multilingual Plane, as some names have: JSON escapes it as a
/// pair.
struct Identity {
  static constexpr const char* kName = "张𠀋";
  static constexpr const char* kIdNumber = "11010519491231002X";
  static constexpr const char* kEarlierKey = "AnotherRecordKey";

  /// The user record of this player as the game writes it, under `key`, in plain JSON when `key` is empty.
  static std::string Record(const std::string& key);

  /// Files of a save, by their paths in the data folder, in which this player hides in JSON: the record as a
  /// string at any depth, also the string of a string, and the name in JSON escapes, in a value or a member's
  /// name, in files that almost are JSON, and in one nested deeper than JSON is read.
  static std::map<std::string, std::string> InJson();

  /// What an attacker reads of this player in a file, or in each file of an archive, by decoding whatever
  /// Base64 it holds and decrypting that block by block under the shipped and the earlier key, and by reading
  /// every JSON string it holds, escapes and all, and the same of what each holds again: "file: name" or
  /// "file: ID number" for each find.
  static std::vector<std::string> ReadIn(const std::filesystem::path& file);
};
