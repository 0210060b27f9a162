#pragma once

#include <string>

#include "engine/assets/asset_fwd.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A label. It wraps, also between CJK characters, and understands <color=#rrggbb>...</color>.
class Text : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  Text();
  ~Text() override;

  std::string text;  ///< UTF-8
  FontPtr font;      ///< null: the packaged font
  float fontSize = 28;
  /// It shrinks down to this size to fit its rectangle.
  float minFontSize = 12;
  float lineSpacing = 1;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  /// Off for what a player typed, so that it shows as it is.
  bool richText = true;

  // At the full font size, in canvas units: the height when wrapped to the node's width; the unwrapped width.
  float PreferredHeight() const;
  float PreferredWidth() const;

  /// False when it spills over its rectangle even at the smallest size. A side of no length sets no limit.
  bool Fits() const;
  /// Those of its characters that the font lacks, in UTF-8.
  std::string MissingGlyphs() const;
  /// The caret before this byte of `text`, in the node's space: as high as the line, and of no width.
  Rect CaretAt(std::size_t offset) const;

  void Paint(Painter& painter) override;

 private:
  struct Cache;
  /// Null without a font.
  Cache* Parsed() const;
  Cache* LaidOut(Vec2 box) const;

  mutable std::unique_ptr<Cache> cache_;
};

}  // namespace engine
