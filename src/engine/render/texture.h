#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Rows from the top, four bytes (red, green, blue, alpha) a pixel.
struct Pixels {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Empty when the bytes are no PNG or JPEG picture.
Pixels DecodePicture(const std::string& bytes);
std::string EncodePng(const Pixels& pixels);

/// A picture that is decoded when it is first drawn.
class Texture {
 public:
  explicit Texture(std::function<Pixels()> decode) : decode_(std::move(decode)) {}

  Pixels Decode() const { return decode_(); }

  /// The host's own copy, which goes with the texture.
  std::shared_ptr<void> uploaded;

 private:
  std::function<Pixels()> decode_;
};

}  // namespace engine
