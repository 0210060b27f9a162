#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Each throws a `std::system_error` that names the file.
namespace engine {

/// A file that is no plain file, such as a pipe or a device, is refused unread.
std::string ReadWholeFile(const std::filesystem::path& file);
/// No save comes near it, so a save file that holds more is damage.
inline constexpr std::size_t kLargestSaveFile = std::size_t{16} << 20;
/// A save file, read whole as `ReadWholeFile` does; nothing when it is missing. A folder, or a file that
/// holds more than `kLargestSaveFile`, is not read: it is named in an error line, set aside, and reads as
/// missing.
std::optional<std::string> ReadSaveFile(const std::filesystem::path& file);
/// Nothing when the file holds more than `most` bytes; it is not read further than that.
std::optional<std::string> ReadFileUpTo(const std::filesystem::path& file, std::size_t most);

/// How every save file is written: beside its place and then renamed, so that after a crash or on a full
/// disk it is its old or its new whole self. Only its owner can read it. Missing folders are made, and a
/// folder in the file's place is set aside. In the data folder that this process holds, it writes into that
/// very folder, and nothing once the folder's path leads elsewhere (see `DataFolderLock`).
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

/// Renames a damaged file to a free name beside it, so that nothing overwrites it. Failure is only logged.
/// Nothing is renamed in a data folder that is no longer this game's.
void SetAside(const std::filesystem::path& file);

/// Whether `name`, joined to a folder, names something directly inside that folder.
bool IsPlainFileName(std::string_view name);

}  // namespace engine
