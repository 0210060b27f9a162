#pragma once

#include <memory>

#include "core/namespaces.h"
#include "engine/base/color.h"
#include "engine/render/texture.h"

namespace Zelvik::Develope {

struct DevDrawStyle {
  struct TextStyle {
    float fontSize;
    Color color;
  };

  /// Made on first use.
  static const DevDrawStyle& InitStylesIfNeed();

  TextStyle buttonStyle{15, kWhite};  ///< for custom items; the panel's own buttons use the skin's size
  TextStyle labelStyle{15, kWhite};   ///< centred both ways
  std::shared_ptr<Texture> labelBackgroundStyle;
};

namespace DevUtility {

/// Filled with one colour.
std::shared_ptr<Texture> CreateTexture(int x, int y, Color color);

}  // namespace DevUtility
}  // namespace Zelvik::Develope
