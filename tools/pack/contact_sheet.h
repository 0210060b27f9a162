#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "pack/art.h"

namespace pack {

/// Labelled sprites side by side, each on its box, at `scale` pixels per unit. Each of `wanted` is a sprite's
/// name, a pattern such as "courier_*" or the end of a sheet's path. Throws when one matches nothing.
engine::Pixels ContactSheet(const Art& art, const std::vector<std::string>& wanted, double scale);

}  // namespace pack
