#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/art.h"
#include "pack/raster.h"

namespace pack {

inline constexpr Box kTipBox{0, 0, 520, 300};

/// The arrow "->" or the plus "+".
bool IsTipSign(const std::string& name);

/// Sets sprites and signs in a centred row. A sprite is fitted by its ink, which its raster knows.
Drawing ComposeTip(const std::vector<std::string>& row, const Art& art,
                   const std::map<std::string, Raster>& rasters);

}  // namespace pack
