#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/render/texture.h"

// Small pictures written as rows of letters: r, g, b, w (white), k (black) and . (transparent).
// Each letter is `cell` by `cell` pixels and canvas units.

engine::Pixels PictureOf(const std::vector<std::string>& rows, int cell = 10);
std::shared_ptr<engine::Sprite> SpriteOf(const std::vector<std::string>& rows, int cell = 10);
/// The middle pixel of each cell as a letter; ? for any other colour.
std::vector<std::string> Sketch(const engine::Pixels& pixels, int cell = 10);
