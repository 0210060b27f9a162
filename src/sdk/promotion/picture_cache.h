#pragma once

#include <functional>
#include <string>

#include "core/namespaces.h"
#include "engine/render/texture.h"
#include "engine/time/routine.h"

/// The promotions' pictures, kept as PNG files in the data folder. They are decoded and encoded on a worker,
/// within the pixels that `SelfPromotion` allows and the scans that `Pixels` does; a picture that declares
/// more is refused unread, once a run. A picture is downloaded and decoded once however many routines wait
/// for it, and its decoding stops when the last of them ends with its owner.
namespace Z_SDK::PictureCache {

/// Named by a hash of the address that must never change, or the files of earlier versions are lost.
std::string FileOf(const std::string& url);

/// Downloads the picture unless its file exists. A failed download is an error line, a refused picture a
/// warning.
Routine Fetch(const Object& owner, std::string url);

/// Gives `show` the picture on the main thread: from its file, or else downloaded and then kept. Nothing
/// comes when there is none or the owner has gone meanwhile.
Routine Load(const Object& owner, std::string url, std::function<void(Pixels)> show);

}  // namespace Z_SDK::PictureCache
