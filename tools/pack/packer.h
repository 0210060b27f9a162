#pragma once

#include <string>
#include <vector>

#include "pack/files.h"

namespace pack {

struct Options {
  fs::path content;
  fs::path out;    ///< the folder of bundles
  fs::path cache;  ///< rasterised sprites; may be shared
  fs::path font;
};

/// Turns the content into bundles and gives what is wrong with it, as "file:line: message". The bundles are
/// written even then, without the faulty parts. Throws when a file cannot be read or written.
std::vector<std::string> Pack(const Options& options);

}  // namespace pack
