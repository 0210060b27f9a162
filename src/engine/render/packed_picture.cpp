/*
 * Turns a picture into one compressed stream and back. Packing puts the sides before the pixels,
 * and the constructor of the row reader takes them off the same stream again, so that later reads
 * begin at the first pixel. Unpacking a whole picture is a single such read.
 */
#include "engine/render/packed_picture.h"

#include <zstd.h>

#include <array>
#include <vector>

namespace engine {
namespace {

constexpr int kEffort = 7;
/// A window of some dozen rows finds nearly all repeats, and stays in the processor's cache.
constexpr int kWindowBits = 17;

}  // namespace

std::string PackPicture(const Pixels& pixels) {
  std::string plain;
  for (const int side : {pixels.width, pixels.height}) {
    // A width of 300 becomes the bytes 44 and 1. Only 16 bits of a side are kept.
    plain += {static_cast<char>(side), static_cast<char>(side >> 8)};
  }
  plain.append(pixels.rgba.begin(), pixels.rgba.end());

  const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, kEffort);
  ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_windowLog, kWindowBits);
  std::string packed(ZSTD_compressBound(plain.size()), '\0');
  // Given the whole input in one call, Zstandard writes its length into the frame, which
  // `PackedRows` checks against the sides.
  const std::size_t size =
      ZSTD_compress2(packer.get(), packed.data(), packed.size(), plain.data(), plain.size());
  return ZSTD_isError(size) ? std::string() : packed.substr(0, size);
}

Pixels UnpackPicture(std::string_view packed) {
  PackedRows rows(packed);
  Pixels pixels{rows.width(), rows.height()};
  pixels.rgba.resize(std::size_t{4} * pixels.width * pixels.height);
  // For refused bytes the sides are 0, so this reads nothing, succeeds, and the result is empty
  // all the same.
  if (!rows.Read(pixels.rgba)) return {};
  return pixels;
}

PackedRows::PackedRows(std::string_view packed) : unread_(packed), stream_(ZSTD_createDCtx(), ZSTD_freeDCtx) {
  // Frames that need a larger window than the packer's 128 KiB are refused, which bounds the
  // decoder's memory.
  ZSTD_DCtx_setParameter(stream_.get(), ZSTD_d_windowLogMax, kWindowBits);
  std::array<std::uint8_t, 4> sides;
  if (!Read(sides)) return;
  const int width = sides[0] | sides[1] << 8, height = sides[2] | sides[3] << 8;
  // The stream states its own length, which a garbled size would not match.
  const auto length = sides.size() + 4ull * width * height;
  if (width == 0 || height == 0 || width > Pixels::kLongestSide || height > Pixels::kLongestSide ||
      ZSTD_getFrameContentSize(packed.data(), packed.size()) != length) {
    return;
  }
  width_ = width;
  height_ = height;
}

bool PackedRows::Read(std::span<std::uint8_t> rgba) {
  ZSTD_inBuffer in{unread_.data(), unread_.size(), 0};
  ZSTD_outBuffer out{rgba.data(), rgba.size(), 0};
  while (out.pos < out.size) {
    const std::size_t before = in.pos + out.pos;
    // No progress means that the input ended before the buffer was full; without this test a
    // truncated stream would loop forever.
    if (ZSTD_isError(ZSTD_decompressStream(stream_.get(), &out, &in)) || in.pos + out.pos == before)
      return false;
  }
  // The decoder holds back what it has taken in but not yet given out, so the next call must
  // continue with the same stream.
  unread_.remove_prefix(in.pos);
  return true;
}

}  // namespace engine
