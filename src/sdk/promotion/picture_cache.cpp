#include "sdk/promotion/picture_cache.h"

#include <cstdint>
#include <filesystem>

#include "core/files/file_util.h"
#include "engine/base/log.h"
#include "engine/net/web_request.h"
#include "engine/render/texture.h"
#include "engine/ui/rich_text.h"

namespace Z_SDK::PictureCache {
namespace {

constexpr Seconds kTimeOut = 30s;

/// Two running hashes take the UTF-16 code units in turn.
std::int32_t HashOf(const std::string& url) {
  std::uint32_t hashes[2] = {5381, 5381};
  int turn = 0;
  const auto add = [&](std::uint32_t unit) {
    hashes[turn] = (hashes[turn] * 33) ^ unit;
    turn = 1 - turn;
  };
  for (const Character& character : VisibleCharacters(url, false)) {
    if (character.code <= 0xFFFF) {
      add(character.code);
    } else {
      add(0xD800 + ((character.code - 0x10000) >> 10));
      add(0xDC00 + (character.code & 0x3FF));
    }
  }
  return static_cast<std::int32_t>(hashes[0] + hashes[1] * 1566083941u);
}

}  // namespace

std::string FileOf(const std::string& url) {
  return FileUtil::PersistentDataPath() + "/" + std::to_string(HashOf(url)) + ".png";
}

Routine Fetch(const Object&, std::string url) {
  if (std::filesystem::exists(FileOf(url))) co_return;
  WebRequest request(HttpRequest{.url = url, .timeOut = kTimeOut});
  while (!request.IsDone()) co_await NextFrame();
  if (!request.response().ok()) {
    LogError(request.response().error);
    co_return;
  }
  const Pixels picture = DecodePicture(request.response().body);
  if (!picture.rgba.empty()) FileUtil::WriteFileToByte(FileOf(url), EncodePng(picture));
}

}  // namespace Z_SDK::PictureCache
