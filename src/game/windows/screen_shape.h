#pragma once

#include "engine/scene/node.h"
#include "game/data/game_data_manager.h"

namespace Brisel1 {

inline bool IsTallScreen() { return GameDataManager::ScreenAspect() >= 2; }

/// A button in a top corner keeps clear of a tall phone's notch, and is smaller on a short screen.
inline void PlaceCornerButton(Node& button, Vec2 onTallScreen) {
  button.position = IsTallScreen() ? onTallScreen : Vec2{onTallScreen.x, -5};
  button.scale = IsTallScreen() ? Vec2{1, 1} : Vec2{0.8f, 0.8f};
}

}  // namespace Brisel1
