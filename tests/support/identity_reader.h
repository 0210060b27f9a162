#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// A verified player, and the key of an earlier release, which shipped with it as the record key does now.
struct Identity {
  static constexpr const char* kName = "张三";
  static constexpr const char* kIdNumber = "11010519491231002X";
  static constexpr const char* kEarlierKey = "AnotherRecordKey";

  /// The user record of this player as the game writes it, under `key`, in plain JSON when `key` is empty.
  static std::string Record(const std::string& key);

  /// What an attacker reads of this player in a file, or in each file of an archive, by decoding whatever
  /// Base64 it holds and decrypting that block by block under the shipped and the earlier key: "file: name"
  /// or "file: ID number" for each find.
  static std::vector<std::string> ReadIn(const std::filesystem::path& file);
};
