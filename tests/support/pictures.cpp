#include "support/pictures.h"

#include <algorithm>
#include <array>
#include <map>

using engine::Pixels;

namespace {

const std::map<char, std::array<std::uint8_t, 4>> kColors{
    {'r', {255, 0, 0, 255}},     {'g', {0, 255, 0, 255}}, {'b', {0, 0, 255, 255}},
    {'w', {255, 255, 255, 255}}, {'k', {0, 0, 0, 255}},   {'.', {0, 0, 0, 0}}};

}  // namespace

Pixels PictureOf(const std::vector<std::string>& rows, int cell) {
  Pixels pixels{static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell};
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      std::ranges::copy(kColors.at(rows[y / cell][x / cell]), std::back_inserter(pixels.rgba));
    }
  }
  return pixels;
}

std::shared_ptr<engine::Sprite> SpriteOf(const std::vector<std::string>& rows, int cell) {
  return std::make_shared<engine::Sprite>(
      *engine::Sprite::FromPicture("test", EncodePng(PictureOf(rows, cell))));
}

std::vector<std::string> Sketch(const Pixels& pixels, int cell) {
  std::vector<std::string> rows;
  for (int y = cell / 2; y < pixels.height; y += cell) {
    std::string& row = rows.emplace_back();
    for (int x = cell / 2; x < pixels.width; x += cell) {
      const auto found = std::ranges::find_if(kColors, [&](const auto& color) {
        return std::equal(color.second.begin(), color.second.end(), &pixels.rgba[(y * pixels.width + x) * 4]);
      });
      row += found == kColors.end() ? '?' : found->first;
    }
  }
  return rows;
}
