#include "pack/tip_picture.h"

#include <algorithm>

namespace pack {
namespace {

constexpr double kPadding = 14;
constexpr double kGap = 14;
/// Small things grow, but not until their outline looks foreign.
constexpr double kMaxScale = 1.7;

/// Drawn about its centre.
struct Sign {
  std::string_view name;
  double width;
  const char* markup;
};
constexpr Sign kSigns[] = {
    {"->", 68, R"(<path d="M-31-12h30v-18l32 30-32 30v-18h-30z" fill="#ffc93c"/>)"},
    {"+", 54, R"(<path d="M-8-24h16v16h16v16h-16v16h-16v-16h-16v-16h16z" fill="#2fa69a"/>)"},
};

const Sign* FindSign(const std::string& name) {
  const Sign* found = std::ranges::find(kSigns, name, &Sign::name);
  return found == std::end(kSigns) ? nullptr : found;
}

Box InkBox(const Box& box, const Raster& raster) {
  const auto [left, bottom, right, top] = raster.ink;
  return {box.x + left * box.width, box.y + (1 - top) * box.height, (right - left) * box.width,
          (top - bottom) * box.height};
}

}  // namespace

bool IsTipSign(const std::string& name) { return FindSign(name); }

Drawing ComposeTip(const std::vector<std::string>& row, const Art& art,
                   const std::map<std::string, Raster>& rasters) {
  double room = kTipBox.width - 2 * kPadding + kGap;
  std::vector<std::string> sprites;
  for (const std::string& name : row) {
    const Sign* sign = FindSign(name);
    room -= kGap + (sign ? sign->width : 0);
    if (!sign) sprites.push_back(name);
  }

  std::string body;
  double x = 0;
  for (const std::string& name : row) {
    if (const Sign* sign = FindSign(name)) {
      body += fmt::format(R"svg(<g transform="translate({})">{}</g>)svg", x + sign->width / 2, sign->markup);
      x += sign->width + kGap;
      continue;
    }
    const Box ink = InkBox(art.Find(name)->box, rasters.at(name));
    const double scale = std::min(
        {kMaxScale, room / sprites.size() / ink.width, (kTipBox.height - 2 * kPadding) / ink.height});
    body += art.Placed(name, x - ink.x * scale, -(ink.y + ink.height / 2) * scale, scale);
    x += ink.width * scale + kGap;
  }
  const std::string centred = fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg",
                                          (kTipBox.width - x + kGap) / 2, kTipBox.height / 2, body);
  return art.Compose(kTipBox, centred, sprites);
}

}  // namespace pack
