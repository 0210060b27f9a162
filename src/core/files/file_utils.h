#pragma once

#include <string>
#include <string_view>

#include "core/namespaces.h"

/// The older kit's text files, which begin with a byte-order mark. A bare `fileName` lies in the
/// persistent-data folder. A failure is an error line, and gives false or the empty text.
namespace Zelvik::FileUtils {

bool WriteFile(const std::string& filePath, const std::string& fileName, std::string_view text);
bool WriteFile(const std::string& fileName, std::string_view text);
std::string ReadFile(const std::string& fileName);
void DeleteFile(const std::string& fileName);

}  // namespace Zelvik::FileUtils
