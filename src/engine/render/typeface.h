#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/assets/asset_fwd.h"
#include "engine/render/texture.h"

struct _TTF_Font;

namespace engine {

/// An opened font. Its measures are fractions of the font size and the same at every size, so that a text
/// breaks into the same lines on every screen.
class Typeface {
 public:
  struct Glyph {
    float advance = 0;
    bool exists = false;
  };

  /// Opens each font once. Null for none, and for a damaged one, which is logged.
  static std::shared_ptr<Typeface> Of(const FontPtr& font);

  explicit Typeface(FontPtr font);
  Typeface(const Typeface&) = delete;
  Typeface& operator=(const Typeface&) = delete;
  ~Typeface();

  float ascent() const { return ascent_; }
  float lineHeight() const { return lineHeight_; }
  Glyph Measure(char32_t code);

  /// Writes one line at a font size in pixels into a blank picture, from `x` along the baseline above row
  /// `y`.
  void Write(const std::string& utf8, float size, Pixels& onto, int x, int y);

 private:
  FontPtr font_;
  // A change of size empties a font's caches, so measuring and writing each have their own.
  _TTF_Font* ruler_ = nullptr;
  _TTF_Font* pen_ = nullptr;
  int penSize_ = 0;
  float ascent_ = 0, lineHeight_ = 0;
  std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace engine
