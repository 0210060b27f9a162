#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct PictureSize {
  int width = 0, height = 0;

  std::int64_t Pixels() const { return std::int64_t{width} * height; }
  /// No more pixels than that, and no side longer than a texture's.
  bool FitsWithin(std::int64_t maxPixels) const;
};

/// What a PNG or JPEG file declares, read from its header alone. None for anything else, and for a JPEG in
/// which anything but a marker stands where one is due: the decoder would look past that for a frame of
/// another size.
std::optional<PictureSize> ReadPictureSize(std::string_view bytes);

/// How many scans the decoder of a JPEG would read at most, each of which costs work over the whole picture
/// however few bytes it takes: found by walking all its segments, and past each scan's data, as the decoder
/// finds them. 0 for anything else.
std::int64_t CountJpegScans(std::string_view bytes);

}  // namespace engine
