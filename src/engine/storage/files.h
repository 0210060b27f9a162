#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Both throw a `std::system_error` that names the file.
namespace engine {

/// A file that is no plain file, such as a pipe or a device, is refused unread.
std::string ReadWholeFile(const std::filesystem::path& file);
/// Nothing when the file holds more than `most` bytes; it is not read further than that.
std::optional<std::string> ReadFileUpTo(const std::filesystem::path& file, std::size_t most);

/// How every save file is written: beside its place and then renamed, so that after a crash or on a full
/// disk it is its old or its new whole self. Only its owner can read it. Missing folders are made.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to a free name beside it, so that nothing overwrites it. Failure is only logged.
void SetAside(const std::filesystem::path& file);

/// Whether `name`, joined to a folder, names something directly inside that folder.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
