#include "engine/render/texture.h"

#include <SDL_image.h>
#include <png.h>

#include <atomic>
#include <mutex>
#include <utility>

#include "engine/render/packed_picture.h"
#include "engine/render/picture_size.h"
#include "engine/render/surface.h"

namespace engine {
namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last;
  return ++last;
}

/// SDL_image counts its users without a lock.
std::mutex& SdlImage() {
  static std::mutex mutex;
  return mutex;
}

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)
      ->append(static_cast<const char*>(bytes), size * count);
  return count;
}

/// Not through SDL, which would make room for whatever size the file claims.
Pixels DecodePng(const std::string& bytes, PictureSize declared) {
  png_image image{.version = PNG_IMAGE_VERSION};
  const std::unique_ptr<png_image, decltype(&png_image_free)> owner(&image, png_image_free);
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
  if (std::cmp_not_equal(image.width, declared.width) || std::cmp_not_equal(image.height, declared.height))
    return {};
  image.format = PNG_FORMAT_RGBA;
  Pixels pixels{static_cast<int>(image.width), static_cast<int>(image.height),
                std::vector<std::uint8_t>(PNG_IMAGE_SIZE(image))};
  if (!png_image_finish_read(&image, nullptr, pixels.rgba.data(), 0, nullptr)) return {};
  return pixels;
}

/// Its header was read as the decoder reads it, so the decoder makes room for no more than that.
Pixels DecodeJpeg(const std::string& bytes) {
  const std::scoped_lock lock(SdlImage());
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  Surface surface(IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
  SDL_RWclose(stream);
  return ToPixels(std::move(surface));
}

}  // namespace

Pixels Pixels::Blank(int width, int height) {
  Pixels pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 0;
  return pixels;
}

Pixels DecodePicture(const std::string& bytes, std::int64_t maxPixels) {
  const std::optional<PictureSize> size = ReadPictureSize(bytes);
  if (!size || !size->FitsWithin(maxPixels)) return {};
  Pixels pixels = bytes.starts_with("\x89PNG") ? DecodePng(bytes, *size) : DecodeJpeg(bytes);
  if (pixels.width != size->width || pixels.height != size->height) return {};
  return pixels;
}

std::string EncodePng(const Pixels& pixels) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()),
                                                           pixels.width, pixels.height, 32, pixels.width * 4,
                                                           SDL_PIXELFORMAT_RGBA32));
  std::string png;
  const std::scoped_lock lock(SdlImage());
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &png;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return png;
}

Texture::Texture(std::function<Pixels()> decode) : decode_(std::move(decode)), serial_(NextSerial()) {}

Texture::Texture(std::string packed) : packed_(std::move(packed)), serial_(NextSerial()) {}

Pixels Texture::Decode() const { return decode_ ? decode_() : UnpackPicture(packed_); }

}  // namespace engine
