#pragma once

#include <string_view>

#include "core/namespaces.h"
#include "engine/ui/graphic.h"

namespace Zelvik::SDK::Tools {

/// From channels of 0 to 255, which are not clamped.
constexpr Color GetColor(float r, float g, float b, float a) { return {r / 255, g / 255, b / 255, a / 255}; }

}  // namespace Zelvik::SDK::Tools

namespace Z_SDK::Tools {

constexpr Color GetColorFloat(float r, float g, float b, float a = 1) { return {r, g, b, a}; }
constexpr Color GetColor255(int r, int g, int b, int a = 255) { return SDK::Tools::GetColor(r, g, b, a); }
/// From "#" and 3, 4, 6 or 8 hexadecimal digits. Anything else is white.
Color GetColorHex(std::string_view strHexColor);

}  // namespace Z_SDK::Tools

namespace Zelvik::SceneExtensions {

/// `alpha` is clamped to 0..255.
void SetAlpha(Graphic& uiCom, int alpha);
void SetColor(Graphic& uiCom, float r, float g, float b, float a = 1);
void SetColor255(Graphic& uiCom, int r, int g, int b, int a = 255);
void SetColorHex(Graphic& uiCom, std::string_view strHexColor);
Color ToColorHex(std::string_view strHexColor);
/// Gives it a light colour of any hue, and returns that.
Color SetRandomColor(Graphic& img);

}  // namespace Zelvik::SceneExtensions
