#pragma once

#include <filesystem>

/// What leaves the device: copies of save data in which nothing names the player.
namespace Z_SDK::UploadCopy {

/// Takes the verified name and ID number out of every user record in the folder, and the identity
/// preferences out of every preferences file, leaving the originals as they are. What cannot be read of these
/// is removed.
void LeaveIdentityOut(const std::filesystem::path& folder);

/// A copy of that user record file, ready for its upload; missing where the record is.
std::filesystem::path StageUserRecord(const std::filesystem::path& record);

}  // namespace Z_SDK::UploadCopy
