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

/// A red JPEG, as the standard tools write it: with `progressive`, in several scans.
std::string RedJpeg(int width, int height, bool progressive = false);
/// The progressive JPEG with its last scan repeated until it holds `scans`: each costs the decoder work over
/// the whole picture in a few bytes, and the red stays as it is.
std::string WithScans(std::string jpeg, int scans);
/// The PNG or JPEG with another size in its header and nothing else changed, which the decoder would take in
/// good faith.
std::string Declaring(std::string picture, int width, int height);
