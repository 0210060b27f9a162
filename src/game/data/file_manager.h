#pragma once

#include <string>

/// The game's own save files, in the data folder. Failures are logged, not thrown.
namespace Brisel1::FileManager {

/// As UTF-8 with a byte-order mark. After a failure the file is as it was.
bool WriteFile(const std::string& FileName, const std::string& Text);
/// Without the byte-order mark; empty when the file is missing or unreadable.
std::string ReadFile(const std::string& FileName);
void DeleteFile(const std::string& FileName);

}  // namespace Brisel1::FileManager
