#include "engine/render/texture.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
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

/// The bytes of a JPEG as its decoder reads them: a few at a time, so that it sees `stop` soon after it is
/// requested. The decoder then finds the end of the image at once.
class StoppableReads {
 public:
  StoppableReads(std::string_view bytes, std::stop_token stop) : bytes_(bytes), stop_(std::move(stop)) {
    stream_.type = SDL_RWOPS_UNKNOWN;
    stream_.size = [](SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes_.size()); };
    stream_.seek = [](SDL_RWops* stream, Sint64 offset, int whence) {
      return Of(stream).Seek(offset, whence);
    };
    stream_.read = [](SDL_RWops* stream, void* to, std::size_t size, std::size_t count) {
      return Of(stream).Read(static_cast<char*>(to), size, count);
    };
    stream_.hidden.unknown.data1 = this;
  }
  StoppableReads(const StoppableReads&) = delete;
  StoppableReads& operator=(const StoppableReads&) = delete;

  SDL_RWops* stream() { return &stream_; }

 private:
  /// Far less than the decoder asks for, so that a read comes every few scans however small they are (a scan
  /// takes at least ten bytes), at a cost of a few percent.
  static constexpr std::size_t kMostAtOnce = 64;

  static StoppableReads& Of(SDL_RWops* stream) {
    return *static_cast<StoppableReads*>(stream->hidden.unknown.data1);
  }

  Sint64 Seek(Sint64 offset, int whence) {
    const Sint64 from = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(at_)
                                                : static_cast<Sint64>(bytes_.size());
    if (offset < -from || offset > static_cast<Sint64>(bytes_.size()) - from) return SDL_SetError("seek");
    at_ = static_cast<std::size_t>(from + offset);
    return static_cast<Sint64>(at_);
  }

  std::size_t Read(char* to, std::size_t size, std::size_t count) {
    if (size == 0 || stop_.stop_requested()) return 0;
    const std::size_t objects =
        std::min({count, (bytes_.size() - at_) / size, std::max<std::size_t>(kMostAtOnce / size, 1)});
    bytes_.copy(to, objects * size, at_);
    at_ += objects * size;
    return objects;
  }

  std::string_view bytes_;
  std::size_t at_ = 0;
  std::stop_token stop_;
  SDL_RWops stream_{};
};

/// Its header was read as the decoder reads it, so the decoder makes room for no more than that.
Pixels DecodeJpeg(const std::string& bytes, const std::stop_token& stop) {
  if (CountJpegScans(bytes) > Pixels::kMostScans) return {};
  const std::scoped_lock lock(SdlImage());
  StoppableReads reads(bytes, stop);
  Surface surface(IMG_isJPG(reads.stream()) ? IMG_LoadJPG_RW(reads.stream()) : nullptr);
  // What came before the stop, with the rest left blank.
  if (stop.stop_requested()) return {};
  return ToPixels(std::move(surface));
}

}  // namespace

Pixels Pixels::Blank(int width, int height) {
  Pixels pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 0;
  return pixels;
}

Pixels DecodePicture(const std::string& bytes, std::int64_t maxPixels, std::stop_token stop) {
  const std::optional<PictureSize> size = ReadPictureSize(bytes);
  if (!size || !size->FitsWithin(maxPixels)) return {};
  Pixels pixels = bytes.starts_with("\x89PNG") ? DecodePng(bytes, *size) : DecodeJpeg(bytes, stop);
  if (stop.stop_requested()) return {};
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
