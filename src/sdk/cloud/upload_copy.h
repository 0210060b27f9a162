#pragma once

#include <filesystem>

/// What leaves the device: copies of save data in which nothing names the player.
namespace Z_SDK::UploadCopy {

/// Goes by what each file of the folder holds, whatever its name: takes the verified name and ID number out
/// of every user record and the identity preferences out of every JSON file, and removes what may name the
/// player but cannot be read: a damaged record, one written under another key, damaged preferences, JSON
/// nested too deeply to read, or any file with the player's name or ID number in it. A JSON file's strings,
/// at any depth, and its escapes are judged as the files are. The originals stay as they are.
void LeaveIdentityOut(const std::filesystem::path& folder);

/// Copies that user record file to `copy`, ready for its upload; missing where the record is.
void StageUserRecord(const std::filesystem::path& record, const std::filesystem::path& copy);

}  // namespace Z_SDK::UploadCopy
