#pragma once

#include <cstdint>
#include <string>

namespace Z_SDK {

/// The packaged record "SelfPromotion".
struct SelfPromotion {
  std::string host;
  /// A phone's promotion picture has a few million. One that declares more is refused before it is decoded.
  std::int64_t maxPicturePixels = 2048 * 2048;

  static SelfPromotion Load();
};

}  // namespace Z_SDK
