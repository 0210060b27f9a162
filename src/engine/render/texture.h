#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

/// Rows from the top, four bytes (red, green, blue, alpha) a pixel.
struct Pixels {
  /// Of a picture that comes from a file.
  static constexpr int kLongestSide = 16384;
  /// Of a JPEG: each scan costs work over the whole picture, however few bytes it takes. Encoders write ten
  /// or so.
  static constexpr int kMostScans = 100;

  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;

  /// Transparent white, to be given a shape through `Alpha` and a colour by the tint.
  static Pixels Blank(int width, int height);

  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  std::uint8_t& Alpha(int x, int y) { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
  std::uint8_t Alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

/// Empty when the bytes are no PNG or JPEG picture, or one whose header declares more than `maxPixels`, or a
/// JPEG of more than `kMostScans` scans: that is refused before anything is decoded. Empty too once `stop`
/// is requested, which the decoder of a JPEG sees at each of its reads. Serves any thread.
Pixels DecodePicture(const std::string& bytes, std::int64_t maxPixels, std::stop_token stop = {});
std::string EncodePng(const Pixels& pixels);

/// A picture that is decoded when it is first drawn.
class Texture {
 public:
  explicit Texture(std::function<Pixels()> decode);
  /// Of what `PackPicture` made.
  explicit Texture(std::string packed);

  Pixels Decode() const;
  /// Empty unless it was made of a packed picture.
  const std::string& packed() const { return packed_; }
  /// Unlike its address, this is never given to another texture.
  std::uint64_t serial() const { return serial_; }

  /// The host's own copy, which goes with the texture.
  std::shared_ptr<void> uploaded;

 private:
  std::function<Pixels()> decode_;
  std::string packed_;
  std::uint64_t serial_;
};

/// A plain pointer, except that it differs from one to an earlier texture at the same address.
class TexturePointer {
 public:
  TexturePointer(Texture* texture = nullptr) : texture_(texture), serial_(texture ? texture->serial() : 0) {}

  Texture* get() const { return texture_; }
  explicit operator bool() const { return texture_; }
  bool operator==(const TexturePointer& other) const { return serial_ == other.serial_; }

 private:
  Texture* texture_;
  std::uint64_t serial_;
};

}  // namespace engine
