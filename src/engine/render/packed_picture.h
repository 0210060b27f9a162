#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/texture.h"

struct ZSTD_DCtx_s;

namespace engine {

/// How bundles store a sprite: a Zstandard stream of the width and the height (two bytes each, the low one
/// first) and then the pixels. Flat comic art unpacks many times faster from this than from a PNG.
std::string PackPicture(const Pixels& pixels);
/// Empty when the bytes are damaged.
Pixels UnpackPicture(std::string_view packed);

/// Unpacks a row at a time, so that a background need never lie in memory at its full size.
class PackedRows {
 public:
  /// The bytes must outlive it. When they are no packed picture, its sides are 0.
  explicit PackedRows(std::string_view packed);

  int width() const { return width_; }
  int height() const { return height_; }

  /// Fills `rgba` with what comes next; false when the bytes are damaged.
  [[nodiscard]] bool Read(std::span<std::uint8_t> rgba);

 private:
  std::string_view unread_;
  std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> stream_;
  int width_ = 0, height_ = 0;
};

}  // namespace engine
