/*
 * Builds colours from floats, 0 to 255 integers or hexadecimal text, and writes them to a graphic.
 * The setters on a graphic leave the conversion to the functions in `Tools`, so both give the same
 * colour for the same input.
 */
#include "core/scene/colors.h"

#include <algorithm>

#include "engine/base/random.h"

Z_SDK::Color Z_SDK::Tools::GetColorHex(std::string_view strHexColor) {
  // Five characters are "#" and four digits; other lengths go straight to the engine's parser.
  if (strHexColor.size() != 5) return Color::Parse(strHexColor).value_or(kWhite);
  // The engine does not read "#rgba".
  std::string doubled(1, strHexColor.front());
  // "#1a2f" becomes "#11aa22ff", whose nine characters end the recursion at the next call.
  for (const char digit : strHexColor.substr(1)) doubled.append(2, digit);
  return GetColorHex(doubled);
}

namespace Zelvik::SceneExtensions {

void SetAlpha(Graphic& uiCom, int alpha) { uiCom.color.a = std::clamp(alpha, 0, 255) / 255.f; }

void SetColor(Graphic& uiCom, float r, float g, float b, float a) {
  uiCom.color = Z_SDK::Tools::GetColorFloat(r, g, b, a);
}

void SetColor255(Graphic& uiCom, int r, int g, int b, int a) {
  uiCom.color = Z_SDK::Tools::GetColor255(r, g, b, a);
}

void SetColorHex(Graphic& uiCom, std::string_view strHexColor) { uiCom.color = ToColorHex(strHexColor); }

Color ToColorHex(std::string_view strHexColor) { return Z_SDK::Tools::GetColorHex(strHexColor); }

Color SetRandomColor(Graphic& img) {
  constexpr float kDarkest = 200 / 255.f;
  std::vector<float> channels;
  // One channel is full, one is 200 / 255 (about 0.78) and one lies between. Inserting each at a
  // random index decides which of red, green and blue gets which value.
  for (const float value : {Random::Range(kDarkest, 1.f), 1.f, kDarkest}) {
    channels.insert(channels.begin() + Random::Range(0, static_cast<int>(channels.size()) + 1), value);
  }
  return img.color = {channels[0], channels[1], channels[2], 1};
}

}  // namespace Zelvik::SceneExtensions
