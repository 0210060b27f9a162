#pragma once

#include <filesystem>

#include "core/files/file_util.h"

/// Where archives wait on their way to and from the cloud.
namespace Z_SDK::CosConst {

inline std::filesystem::path path() { return FileUtil::PersistentDataPath() + "/cos_temp"; }

inline std::filesystem::path downlocalDir() { return path() / "get"; }
inline constexpr const char* localFileName = "cosdata.zip";

inline std::filesystem::path putdataPath() { return path() / "put"; }
inline constexpr const char* putdataFileName = "putdata.zip";

inline std::filesystem::path putlogPath() { return path() / "putlog"; }
inline constexpr const char* putlogFileName = "putlog.zip";

}  // namespace Z_SDK::CosConst
