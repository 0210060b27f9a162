// The promotion's picture, as it is downloaded: decoded within the shipped bound of pixels, and encoded again
// for the picture cache.
#include "engine/render/texture.h"
#include "fuzz/fuzz_run.h"
#include "sdk/promotion/self_promotion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Pixels picture =
      engine::DecodePicture(fuzz::Text(data, size), Z_SDK::SelfPromotion{}.maxPicturePixels);
  if (!picture.rgba.empty()) engine::EncodePng(picture);
  return 0;
}
