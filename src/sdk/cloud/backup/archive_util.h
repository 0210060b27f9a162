#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/bridge/bridge.h"

namespace Z_SDK {

/// One backup.
struct ArchiveDataInfo {
  std::string FileName;      ///< its name, without the extension
  std::string CreationTime;  ///< local, as "yyyy-MM-dd HH:mm:ss"
  std::string FullName;      ///< its path
};

/// Named backups of the whole data folder, which a native class keeps. Off Android nothing happens. Main
/// thread only.
namespace ArchiveUtil {

inline constexpr const char* javaClass = "com.zelvik.archive.UserFile";

struct Hooks {
  Action OnSaveBeforCall;  ///< runs before each backup
  /// After a restore: is given the action that ends the application, and decides when to run it.
  std::function<void(Action exit)> OnRecoverAfterCall;
};
Hooks& hooks();

/// Null, after an error line, when the class is absent.
NativeObjectPtr GetClass();
/// True off Android.
bool CheckPermissions();

/// An empty name is the trusted UTC time. What cannot be part of a name becomes "_". A backup of the same
/// name is replaced.
void BakArchiv(const std::string& saveName);
/// Newest first. Nothing without permission, or when there are none.
std::optional<std::vector<ArchiveDataInfo>> GetArchivList();
void DelArchiv(const std::string& filePath);
/// Puts the backup in place and ends the application, which until then saves nothing over it. After a failure
/// all is as it was.
void RecoverArchiv(const std::string& filePath);

std::filesystem::path GetSavePath();

}  // namespace ArchiveUtil
}  // namespace Z_SDK
