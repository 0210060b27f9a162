#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/namespaces.h"

/// Whole files and folders. A bare `FileName` lies in the persistent-data folder. Serves any thread.
namespace Zelvik::Core::FileUtil {

/// The folder of all saved state.
std::string PersistentDataPath();

// Writes make missing folders and replace the file in one step. A failure, such as a path without a "/", is a
// warning and gives false; `excMsg` receives its text.
bool WriteFileByPath(const std::string& filePath, std::string_view text, std::string* excMsg = nullptr);
bool WriteFileToByte(const std::string& filePath, std::string_view data);
bool WriteFile(const std::string& fileName, std::string_view text);
/// The two parts are joined as they are.
bool WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text);
/// Below the working folder.
void WriteFileInProject(const std::string& fileName, std::string_view text);

// Texts come without their byte-order mark. A missing file is empty; an unreadable one is a warning too.
// Each is read as a save file, which a file past the bound of one is not (`engine::ReadSaveFile`).
std::string ReadFileByPath(const std::string& filePath);
std::string ReadFile(const std::string& fileName);
std::string ReadFileInProject(const std::string& fileName);
/// Nothing, silently, when the file is missing or unreadable.
std::optional<std::string> ReadFileByPathToByte(const std::string& filePath);

// A failure is a warning.
void DeleteFileByPath(const std::string& path);
void DeleteFile(const std::string& fileName);

// These throw a `std::exception` on failure. Links to folders are deleted, never followed.
void DeleteDirectory(const std::string& directoryPath, bool isDeleteRoot);
void DeleteDirAllFiles(const std::string& directoryPath, bool isDeleteChildDirectory);
/// `dir` must exist. A folder "Android/res" is spared, and with it the folders that lead to it.
void DeleteAllFile(const std::string& dir, bool deleteDir);
// Both do nothing when the source is missing.
void CopyFolder(const std::string& sourcePath, const std::string& destPath, bool copyChildFolder);
void CopyFile(const std::string& sourceFileName, const std::string& destFileName, bool overwrite);

/// Copies a whole tree. A failure ends the copy and is only logged.
void CopyDir(const std::string& srcPath, const std::string& aimPath);

}  // namespace Zelvik::Core::FileUtil

namespace Z_SDK {

/// The SDK's name for the same operations.
namespace FileUtil = Zelvik::Core::FileUtil;

}  // namespace Z_SDK
