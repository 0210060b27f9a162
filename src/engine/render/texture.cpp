#include "engine/render/texture.h"

#include <SDL_image.h>

#include <atomic>

#include "engine/render/surface.h"

namespace engine {
namespace {

std::uint64_t NextSerial() {
  static std::atomic<std::uint64_t> last;
  return ++last;
}

std::size_t AppendToString(SDL_RWops* stream, const void* bytes, std::size_t size, std::size_t count) {
  static_cast<std::string*>(stream->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
  return count;
}

}  // namespace

Pixels Pixels::Blank(int width, int height) {
  Pixels pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 255)};
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4) pixels.rgba[alpha] = 0;
  return pixels;
}

Pixels DecodePicture(const std::string& bytes) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!stream) return {};
  Surface surface(IMG_isPNG(stream) ? IMG_LoadPNG_RW(stream) : IMG_isJPG(stream) ? IMG_LoadJPG_RW(stream) : nullptr);
  SDL_RWclose(stream);
  return ToPixels(std::move(surface));
}

std::string EncodePng(const Pixels& pixels) {
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.rgba.data()), pixels.width,
      pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32));
  std::string png;
  SDL_RWops stream{};
  stream.write = AppendToString;
  stream.hidden.unknown.data1 = &png;
  if (!surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) return {};
  return png;
}

Texture::Texture(std::function<Pixels()> decode) : decode_(std::move(decode)), serial_(NextSerial()) {}

}  // namespace engine
