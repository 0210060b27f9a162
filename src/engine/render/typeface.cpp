/*
 * Measures and draws text with two openings of the same font: an unhinted one at a fixed large
 * size, from which all measures are taken as fractions, and one that is resized for writing.
 * Typefaces are shared through a map by font, and glyph measures are cached by character.
 */
#include "engine/render/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "engine/assets/asset_types.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/render/surface.h"

namespace engine {
namespace {

// At the default 72 dots per inch this is also the size in pixels: an advance of 512 is kept as
// 0.5.
constexpr int kRulerSize = 1024;
// Sizes are whole points; at this resolution a point is a small part of a pixel.
constexpr int kPointsPerPixel = 24;
constexpr int kDotsPerInch = 72 / kPointsPerPixel;

struct OpenTypefaces {
  std::map<FontPtr, std::shared_ptr<Typeface>> byFont;
};

TTF_Font* Open(const Font& font, int hinting) {
  // SDL reads these bytes in place, so they must stay until the font is closed.
  SDL_RWops* bytes = SDL_RWFromConstMem(font.file.data(), static_cast<int>(font.file.size()));
  TTF_Font* opened = bytes ? TTF_OpenFontRW(bytes, SDL_TRUE, kRulerSize) : nullptr;
  if (!opened) return nullptr;
  TTF_SetFontHinting(opened, hinting);
  // Glyphs are measured one at a time, so kerning between pairs would put written lines out of
  // step with their measured widths.
  TTF_SetFontKerning(opened, 0);
  return opened;
}

}  // namespace

std::shared_ptr<Typeface> Typeface::Of(const FontPtr& font) {
  if (!font) return nullptr;
  std::shared_ptr<Typeface>& face = RunLocal<OpenTypefaces>().byFont[font];
  if (!face) face = std::make_shared<Typeface>(font);
  // A font that failed stays in the map, so it is not opened and logged again at each request.
  return face->pen_ ? face : nullptr;
}

Typeface::Typeface(FontPtr font) : font_(std::move(font)) {
  // SDL_ttf counts these calls; the destructor's `TTF_Quit` is the counterpart, also after a
  // failed opening.
  TTF_Init();
  ruler_ = Open(*font_, TTF_HINTING_NONE);
  if (ruler_) pen_ = Open(*font_, TTF_HINTING_LIGHT_SUBPIXEL);
  if (!pen_) {
    LogError("The font \"" + font_->name + "\" cannot be used: " + TTF_GetError());
    return;
  }
  ascent_ = static_cast<float>(TTF_FontAscent(ruler_)) / kRulerSize;
  lineHeight_ = static_cast<float>(TTF_FontHeight(ruler_)) / kRulerSize;
}

Typeface::~Typeface() {
  TTF_CloseFont(pen_);
  TTF_CloseFont(ruler_);
  TTF_Quit();
}

Typeface::Glyph Typeface::Measure(char32_t code) {
  const auto [entry, isNew] = glyphs_.try_emplace(code);
  if (isNew) {
    int advance = 0;
    TTF_GlyphMetrics32(ruler_, code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = {static_cast<float>(advance) / kRulerSize, TTF_GlyphIsProvided32(ruler_, code) != 0};
  }
  return entry->second;
}

void Typeface::Write(const std::string& utf8, float size, Pixels& onto, int x, int y) {
  // A size of 20.5 pixels becomes 492 points, which at 3 dots per inch are 20.5 pixels again.
  const int points = static_cast<int>(std::lround(std::max(size, 1.0f) * kPointsPerPixel));
  if (std::exchange(penSize_, points) != points) TTF_SetFontSizeDPI(pen_, points, kDotsPerInch, kDotsPerInch);
  const Pixels line = ToPixels(Surface(TTF_RenderUTF8_Blended(pen_, utf8.c_str(), {255, 255, 255, 255})));
  const int top = y - TTF_FontAscent(pen_);
  // With `y` at 10 and an ascent of 14, `top` is -4 and the line's first four rows are skipped.
  for (int row = std::max(0, -top); row < std::min(line.height, onto.height - top); ++row) {
    for (int column = 0; column < std::min(line.width, onto.width - x); ++column) {
      onto.Alpha(x + column, top + row) = line.Alpha(column, row);
    }
  }
}

}  // namespace engine
