#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

/// While enabled, a rim around the shape of its node's image or text.
class Outline : public Component {
 public:
  Color color = kBlack;
  float width = 2;  ///< canvas units
};

}  // namespace engine
