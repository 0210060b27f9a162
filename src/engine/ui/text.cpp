/*
 * Draws a label in two cached stages. Parsed splits the text into characters and paragraphs;
 * LaidOut picks a size, breaks the lines and hands coloured runs to the lettering. Both compare
 * their inputs with the last ones, so the public fields can be assigned directly and take effect
 * at the next call. Widths from the paragraphs are for a font size of 1 and get multiplied by the
 * size. Paint, Fits and CaretAt use the laid-out size, the preferred sizes the full fontSize.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <limits>

#include "engine/assets/resources.h"
#include "engine/reflect/declare.h"
#include "engine/render/typeface.h"
#include "engine/ui/lettering.h"
#include "engine/ui/outline.h"
#include "engine/ui/paragraphs.h"

namespace engine {

using Align = Text::Align;
using VerticalAlign = Text::VerticalAlign;
ENUM(Align, Left, Center, Right);
ENUM(VerticalAlign, Top, Middle, Bottom);

COMPONENT(Text, Graphic) {
  FIELDS(text, fontSize, minFontSize, lineSpacing, align, verticalAlign, wrap, richText);
}

namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit a rectangle of exactly its preferred size.
constexpr float kSlack = 0.01f;
/// Keeps the picture of a run within what every graphics card can hold.
constexpr int kLongestRun = 64;

float Limit(float side) { return side > 0 ? side + kSlack : kUnlimited; }

/// The share of the spare room that lies before the text: none, half or all.
float Share(auto align) { return static_cast<float>(align) / 2; }

/// All that the layout depends on, besides the characters.
struct Format {
  Vec2 box;
  float fontSize, minFontSize, lineSpacing;
  Align align;
  bool wrap;

  // Vertical alignment and the label's own colour are absent because they are applied after the
  // layout, so changing them does not repeat it.
  bool operator==(const Format&) const = default;
};

}  // namespace

struct Text::Cache {
  // What was parsed.
  std::string text;
  FontPtr font;
  bool richText = true;
  std::shared_ptr<Typeface> face;
  Paragraphs paragraphs;
  float unwrappedWidth = 0;
  struct {
    float width = -1;
    std::size_t count = 0;
  } preferredLines;

  // How it was laid out. Positions are measured from the top of the first line, at the side it is aligned to.
  std::optional<Format> format;
  float size = 0;
  Paragraphs::Lines lines;
  bool fits = true;
  Lettering lettering;

  // Three lines at a spacing of 1.5 take 1 + 2 * 1.5 = 4 line heights. lineCount must be at least
  // 1, as the unsigned subtraction wraps at 0.
  float Height(std::size_t lineCount, float spacing) const {
    return face->lineHeight() * (1 + static_cast<float>(lineCount - 1) * spacing);
  }
  float Height() const { return Height(lines.all.size(), format->lineSpacing) * size; }

  // Top, Middle and Bottom give shares of 0, 0.5 and 1: the text starts at the rectangle's top, at
  // its middle raised by half the text's height, or at its bottom raised by all of it.
  Vec2 Origin(const Rect& rect, VerticalAlign vertical) const {
    return rect.At({Share(format->align), 1 - Share(vertical)}) + Vec2{0, Height() * Share(vertical)};
  }

  /// The upper left corner of a character of that line.
  Vec2 Corner(std::size_t line, int character) const {
    const auto [begin, end] = lines.all[line];
    return Vec2{paragraphs.Width(begin, character) - paragraphs.Width(begin, end) * Share(format->align),
                -static_cast<float>(line) * face->lineHeight() * format->lineSpacing} *
           size;
  }

  /// Settles on the largest size that fits, or else on the smallest.
  bool Shrink(bool mayBreakWords) {
    // Lies between 1 and fontSize, or is fontSize itself if that is below 1, so the division by
    // size below does not meet zero. A minimum above fontSize means no shrinking.
    const float smallest =
        std::clamp(format->minFontSize, std::min(1.0f, format->fontSize), format->fontSize);
    for (size = format->fontSize;; size = std::max(size - 1, smallest)) {
      const float width = Limit(format->box.x) / size;
      // Without wrapping the lines are broken as if there were no limit, yet the check below still
      // holds them to the box, so a long line shrinks.
      lines = paragraphs.Break(format->wrap ? width : kUnlimited);
      if (lines.width <= width && Height() <= Limit(format->box.y) && (mayBreakWords || !lines.wordBroken))
        return true;
      if (size <= smallest) return false;
    }
  }

  std::vector<Lettering::Run> Runs() const {
    const std::vector<Character>& characters = paragraphs.characters();
    std::vector<Lettering::Run> runs;
    for (std::size_t line = 0; line < lines.all.size(); ++line) {
      const auto [lineBegin, lineEnd] = lines.all[line];
      for (int begin = lineBegin, end = 0; begin < lineEnd; begin = end) {
        // The run grows to at most 64 characters, over spaces but not control characters. Since a
        // tag ends it, the first character's colour holds for the whole run.
        end = begin + 1;
        const Character& first = characters[begin];
        if (IsBlank(first.code)) continue;
        // A tag leaves a gap between the bytes of its neighbours.
        while (end < std::min(lineEnd, begin + kLongestRun) && characters[end].code >= U' ' &&
               characters[end].begin == characters[end - 1].end) {
          ++end;
        }
        runs.push_back({text.substr(first.begin, characters[end - 1].end - first.begin), first.color,
                        Corner(line, begin) - Vec2{0, face->ascent() * size},
                        paragraphs.Width(begin, end) * size});
      }
    }
    return runs;
  }
};

Text::Text() = default;
Text::~Text() = default;

Text::Cache* Text::Parsed() const {
  // Written this way round, the test turns down NaN as well as zero and negative sizes.
  if (!(fontSize > 0)) return nullptr;
  if (cache_ && cache_->text == text && cache_->font == font && cache_->richText == richText)
    return cache_.get();
  std::shared_ptr<Typeface> face =
      cache_ && cache_->font == font
          ? cache_->face
          : Typeface::Of(font ? font : Resources::LoadFont(Resources::kPackagedFont));
  if (!face) return nullptr;
  // The values follow the order of Cache's first five members. The new cache has no format yet, so
  // LaidOut lays it out afresh.
  cache_ =
      std::make_unique<Cache>(Cache{text, font, richText, face, {VisibleCharacters(text, richText), *face}});
  cache_->unwrappedWidth = cache_->paragraphs.Break(kUnlimited).width;
  return cache_.get();
}

Text::Cache* Text::LaidOut(Vec2 box) const {
  Cache* cache = Parsed();
  const Format format{box, fontSize, minFontSize, lineSpacing, align, wrap};
  if (!cache || cache->format == format) return cache;
  cache->format = format;
  // Words stay whole at first, down to the smallest size; only if that fails does it start again
  // at full size with broken words allowed. If this fails too, the smallest size stands and the
  // text spills over.
  cache->fits = cache->Shrink(false) || cache->Shrink(true);
  cache->lettering.Set(cache->face, cache->size, cache->Runs());
  return cache;
}

float Text::PreferredHeight() const {
  Cache* cache = Parsed();
  if (!cache) return 0;
  // The width is in units of the font size, so the remembered line count also notices a change of
  // fontSize; lineSpacing only enters afterwards.
  const float width = wrap ? Limit(node().LocalRect().Size().x) / fontSize : kUnlimited;
  if (cache->preferredLines.width != width)
    cache->preferredLines = {width, cache->paragraphs.Break(width).all.size()};
  return cache->Height(cache->preferredLines.count, lineSpacing) * fontSize;
}

float Text::PreferredWidth() const {
  const Cache* cache = Parsed();
  return cache ? cache->unwrappedWidth * fontSize : 0;
}

bool Text::Fits() const {
  const Cache* cache = LaidOut(node().LocalRect().Size());
  return !cache || text.empty() || cache->fits;
}

std::string Text::MissingGlyphs() const {
  const Cache* cache = Parsed();
  if (!cache) return text;
  std::string missing;
  for (const Character& character : cache->paragraphs.characters()) {
    if (IsBlank(character.code) || cache->face->Measure(character.code).exists) continue;
    missing.append(text, character.begin, character.end - character.begin);
  }
  return missing;
}

Rect Text::CaretAt(std::size_t offset) const {
  const Rect rect = node().LocalRect();
  const Cache* cache = LaidOut(rect.Size());
  if (!cache) return {rect.min, rect.At({0, 1})};
  const std::vector<Character>& characters = cache->paragraphs.characters();
  // An offset within a tag or a character moves on to the next character that shows, and one past
  // the last character gives the end.
  const auto index = static_cast<int>(std::ranges::lower_bound(characters, offset, {}, &Character::begin) -
                                      characters.begin());
  const std::vector<Paragraphs::Line>& lines = cache->lines.all;
  const std::size_t line =
      std::ranges::upper_bound(lines, index, {}, &Paragraphs::Line::begin) - lines.begin() - 1;
  const Vec2 top = cache->Origin(rect, verticalAlign) + cache->Corner(line, index);
  return {top - Vec2{0, cache->face->lineHeight() * cache->size}, top};
}

void Text::Paint(Painter& painter) {
  if (text.empty() || color.a * painter.alpha <= 0) return;
  Cache* cache = LaidOut(painter.rect.Size());
  if (cache)
    cache->lettering.Paint(painter, cache->Origin(painter.rect, verticalAlign), color, ShownOutline());
}

}  // namespace engine
