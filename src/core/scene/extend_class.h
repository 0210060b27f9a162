#pragma once

#include <string_view>
#include <utility>

#include "core/scene/colors.h"
#include "core/scene/search.h"

/// The older kit's helpers. Colour channels run from 0 to 255 and are not clamped.
namespace Zelvik::ExtendClass {

inline void SetColor(Graphic& text, int r, int g, int b, int a) {
  text.color = SDK::Tools::GetColor(r, g, b, a);
}
inline void SetAlpha(Graphic& obj, float value) { obj.color.a = value / 255; }

inline bool IsNull(std::string_view str) { return str.empty(); }

// Of the anchored position, which every node has.
inline void SetUIPositionAn(AnyNode componet, Vec2 vec2) { componet->position = vec2; }
inline Vec2 GetUIPositionAn(AnyNode componet) { return componet->position; }
inline void SwapUIPositionAn(AnyNode componet1, AnyNode componet2) {
  std::swap(componet1->position, componet2->position);
}

/// The T of the child at a path of names joined by "/", or null.
template <class T>
T* GetComponent(AnyNode obj, std::string_view path) {
  return SceneExtensions::FindComponent<T>(obj, path, false);
}

}  // namespace Zelvik::ExtendClass
