#pragma once

#include <filesystem>
#include <string>

/// Small values under string keys, in one file of the data folder. Every change is written at once.
/// A value of another type, or an integer that an int cannot hold, reads as the fallback. Main thread only.
namespace engine::Preferences {

int GetInt(const std::string& key, int fallback = 0);
float GetFloat(const std::string& key, float fallback = 0);
std::string GetString(const std::string& key, const std::string& fallback = {});
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);
void DeleteAll();

std::filesystem::path File();
/// Forgets what is in memory and reads the file again. A damaged file is set aside.
void Reload();

}  // namespace engine::Preferences
