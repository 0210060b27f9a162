/*
 * Lays sprites out in rows, left to right, and renders them as one picture. Select turns the
 * wanted patterns into names, then ContactSheet makes a single pass that places each cell, adds
 * its markup and lets the sheet's box grow around it.
 */
#include "pack/contact_sheet.h"

#include <fnmatch.h>

#include <algorithm>
#include <cmath>

#include "pack/raster.h"

namespace pack {
namespace {

// Pixels
constexpr double kRowWidth = 2000;
constexpr double kGap = 14;
constexpr double kLabelHeight = 18;
// An estimate for the label's font: the layout reserves this much per character and does not
// measure the text.
constexpr double kLetterWidth = 7.5;

std::vector<std::string> Select(const Art& art, const std::vector<std::string>& wanted) {
  std::vector<std::string> sprites;
  for (const std::string& pattern : wanted) {
    // Counted for each pattern, so one without a match throws even if others found something. A
    // sprite that two patterns match is listed twice.
    const std::size_t before = sprites.size();
    for (const auto& [name, symbol] : art.symbols()) {
      // The added slashes make a path match by whole components: "b.svg" finds "a/b.svg" but not
      // "a/ab.svg".
      if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0 ||
          ("/" + symbol.place.file).ends_with("/" + pattern)) {
        sprites.push_back(name);
      }
    }
    if (sprites.size() == before) throw std::runtime_error("No sprite matches " + pattern);
  }
  return sprites;
}

}  // namespace

engine::Pixels ContactSheet(const Art& art, const std::vector<std::string>& wanted, double scale) {
  const std::vector<std::string> sprites = Select(art, wanted);
  std::string body;
  Box sheet;
  double x = kGap, y = kGap;
  for (const std::string& name : sprites) {
    const Box& box = art.Find(name)->box;
    const double width = std::max(box.width * scale, name.size() * kLetterWidth);
    // At x = 1500 a cell 600 wide would end at 2100, past 2000, and starts a new row. The first
    // test lets a cell wider than a row stay where it is at the row's start.
    if (x > kGap && x + width > kRowWidth) {
      x = kGap;
      y = sheet.height;
    }
    const Box cell{x, y, box.width * scale, box.height * scale};
    body += fmt::format(R"(<rect {} fill="#dfeef0" stroke="none"/>)", cell.Attributes());
    // Placed scales before it moves, so the box's own corner must be taken off in scaled units:
    // with box.x = 10, scale 2 and x = 14 the move is -6, and the left edge lands at 20 - 6 = 14.
    body += art.Placed(name, x - box.x * scale, y - box.y * scale, scale);
    body += fmt::format(
        R"(<text x="{}" y="{}" font-family="sans-serif" font-size="13" fill="#000" stroke="none">{}</text>)",
        x, y + cell.height + kLabelHeight, name);
    x += width + kGap;
    sheet.width = std::max(sheet.width, std::ceil(x));
    sheet.height = std::max(sheet.height, std::ceil(y + cell.height + kLabelHeight + kGap));
  }
  // The paper's size is known only now, but its markup must come first to lie beneath the sprites.
  const std::string paper = fmt::format(R"(<rect {} fill="#fff" stroke="none"/>)", sheet.Attributes());
  return Render(art.Compose(sheet, paper + body, sprites), int(sheet.width), int(sheet.height));
}

}  // namespace pack
