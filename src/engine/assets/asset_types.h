#pragma once

#include <string>

#include "engine/assets/asset_fwd.h"

namespace engine {

struct TextAsset {
  std::string name;
  std::string text;
};

struct AudioClip {
  std::string name;
  std::string ogg;  ///< the file's bytes
};

struct Font {
  std::string name;
  std::string file;  ///< the file's bytes
};

}  // namespace engine
