#include "pack/tip_picture.h"

#include <algorithm>

namespace pack {
namespace {

constexpr double kPadding = 14;
constexpr double kGap = 14;
/// Small things grow, but not until their outline looks foreign.
constexpr double kMaxScale = 1.7;
/// It is drawn pointing to the left, and is turned round to point at whatever follows it.
constexpr std::string_view kHand = "hand";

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

std::string Centred(const Art& art, const std::string& name, const Box& ink, double width) {
  const double scale = width / ink.width;
  return art.Placed(name, -(ink.x + ink.width / 2) * scale, -(ink.y + ink.height / 2) * scale, scale);
}

/// How wide a sprite is drawn when the row has room to spare.
double FullWidth(const std::string& name, const Box& ink) {
  return ink.width * std::min(name == kHand ? 1 : kMaxScale, (kTipBox.height - 2 * kPadding) / ink.height);
}

/// The most that one sprite may take of `room`, once the narrow ones have left what they do not need.
double Share(std::vector<double> widths, double room) {
  std::ranges::sort(widths, std::greater());
  while (widths.size() > 1 && widths.back() < room / widths.size()) {
    room -= widths.back();
    widths.pop_back();
  }
  return widths.empty() ? room : room / widths.size();
}

}  // namespace

bool IsTipSign(const std::string& name) { return FindSign(name); }

Drawing ComposeTip(const std::vector<std::string>& row, const Art& art,
                   const std::map<std::string, Raster>& rasters) {
  const auto inkOf = [&](const std::string& name) { return InkBox(art.Find(name)->box, rasters.at(name)); };
  double room = kTipBox.width - 2 * kPadding + kGap;
  std::vector<double> widths;
  for (const std::string& name : row) {
    const Sign* sign = FindSign(name);
    room -= kGap + (sign ? sign->width : 0);
    if (!sign) widths.push_back(FullWidth(name, inkOf(name)));
  }
  const double share = Share(widths, room);

  std::string body;
  double x = 0;
  for (const std::string& name : row) {
    const Sign* sign = FindSign(name);
    const double width = sign ? sign->width : std::min(share, FullWidth(name, inkOf(name)));
    const bool mirrored = name == kHand && &name != &row.back();
    body += fmt::format(R"svg(<g transform="translate({}) scale({} 1)">{}</g>)svg", x + width / 2,
                        mirrored ? -1 : 1, sign ? sign->markup : Centred(art, name, inkOf(name), width));
    x += width + kGap;
  }
  const std::string centred = fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg",
                                          (kTipBox.width - x + kGap) / 2, kTipBox.height / 2, body);
  return art.Compose(kTipBox, centred, row);
}

}  // namespace pack
