#include "engine/render/picture_size.h"

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr std::int64_t kLargestPngSide = 0x7FFFFFFF;

std::int64_t BigEndian(std::string_view bytes, std::size_t at, int count) {
  std::int64_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// The image header must be the first chunk.
std::optional<PictureSize> PngSize(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(8, 8) != std::string_view("\0\0\0\x0DIHDR", 8)) return std::nullopt;
  const std::int64_t width = BigEndian(bytes, 16, 4), height = BigEndian(bytes, 20, 4);
  if (width < 1 || height < 1 || width > kLargestPngSide || height > kLargestPngSide) return std::nullopt;
  return PictureSize{static_cast<int>(width), static_cast<int>(height)};
}

bool IsRestart(unsigned char marker) { return marker >= 0xD0 && marker <= 0xD7; }

bool IsFrameHeader(unsigned char marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Walks the segments from the start of the image to its first frame header, as the decoder does.
std::optional<PictureSize> JpegSize(std::string_view bytes) {
  std::size_t at = 2;
  while (at < bytes.size()) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return std::nullopt;
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) ++at;  // fill bytes
    if (at == bytes.size()) return std::nullopt;
    const auto marker = static_cast<unsigned char>(bytes[at++]);
    if (marker == 0x01 || IsRestart(marker)) continue;  // these carry nothing
    // The start of the scan, of another image or the end come before any frame.
    if (marker == 0x00 || marker == 0xD8 || marker == 0xD9 || marker == 0xDA) return std::nullopt;
    if (at + 2 > bytes.size()) return std::nullopt;
    const std::int64_t length = BigEndian(bytes, at, 2);
    if (length < 2 || at + length > bytes.size()) return std::nullopt;
    if (IsFrameHeader(marker)) {
      if (length < 8) return std::nullopt;
      const int height = static_cast<int>(BigEndian(bytes, at + 3, 2));
      const int width = static_cast<int>(BigEndian(bytes, at + 5, 2));
      if (width == 0 || height == 0) return std::nullopt;
      return PictureSize{width, height};
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace

std::int64_t CountJpegScans(std::string_view bytes) {
  if (!bytes.starts_with("\xFF\xD8")) return 0;
  std::int64_t scans = 0;
  for (std::size_t at = 2;;) {
    // Whatever stands before a marker is skipped, in a scan's data and between segments alike: a 0 after 0xFF
    // is a byte of data, and more 0xFF are fill.
    at = bytes.find('\xFF', at);
    if (at == std::string_view::npos) return scans;
    while (at < bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) ++at;
    if (at == bytes.size()) return scans;
    const auto marker = static_cast<unsigned char>(bytes[at++]);
    if (marker == 0x00 || marker == 0x01 || IsRestart(marker)) continue;
    // The end, or another image, which the decoder does not read.
    if (marker == 0xD8 || marker == 0xD9 || at + 2 > bytes.size()) return scans;
    const std::int64_t length = BigEndian(bytes, at, 2);
    if (length < 2) return scans;
    if (marker == 0xDA) ++scans;
    at += length;
  }
}

bool PictureSize::FitsWithin(std::int64_t maxPixels) const {
  return Pixels() <= maxPixels && width <= engine::Pixels::kLongestSide &&
         height <= engine::Pixels::kLongestSide;
}

std::optional<PictureSize> ReadPictureSize(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngSize(bytes);
  if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
  return std::nullopt;
}

}  // namespace engine
