// The promotion's picture, as it is downloaded: decoded, and encoded again for the picture cache.
#include "engine/render/texture.h"
#include "fuzz/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const engine::Pixels picture = engine::DecodePicture(fuzz::Text(data, size));
  if (!picture.rgba.empty()) engine::EncodePng(picture);
  return 0;
}
