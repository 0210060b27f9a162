#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/time/routine.h"

/// The promotions' pictures, kept as PNG files in the data folder.
namespace Z_SDK::PictureCache {

/// Named by a hash of the address that must never change, or the files of earlier versions are lost.
std::string FileOf(const std::string& url);

/// Downloads the picture unless its file exists. A failed download is an error line.
Routine Fetch(const Object& owner, std::string url);

}  // namespace Z_SDK::PictureCache
