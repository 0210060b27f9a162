#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "pack/files.h"
#include "pack/report.h"

namespace pack {

/// Canvas units as SVG counts them: from the top left, y down.
struct Box {
  double x = 0, y = 0, width = 0, height = 0;

  /// As the attributes of a <rect>.
  std::string Attributes() const;
};

/// SVG markup that needs nothing from outside, and the part of the plane to show.
struct Drawing {
  Box box;
  std::string markup;
};

/// A sprite as its sheet defines it.
struct Symbol {
  Place place;
  Box box;
  std::optional<std::array<double, 4>> slice;  ///< left, top, right, bottom
  bool bleeds = false;                         ///< it is meant to run over its box
  bool packaged = false;                       ///< it goes into "resources", not into "textures"
};

/// All the sheets of content/art.
class Art {
 public:
  Art(const fs::path& folder, Report& report);

  const std::map<std::string, Symbol>& symbols() const { return symbols_; }
  const Symbol* Find(const std::string& sprite) const;

  /// Gives `body` the game's default style and the definitions that the ids in `uses` need, and no others:
  /// so the markup changes only when the picture may.
  Drawing Compose(Box box, const std::string& body, std::vector<std::string> uses) const;
  Drawing Draw(const std::string& sprite) const;
  /// Markup that shows a sprite, cut to its box, scaled and then moved.
  std::string Placed(const std::string& sprite, double x, double y, double scale) const;

 private:
  friend class SheetReader;
  /// An element with an id.
  struct Part {
    Place place;
    std::string markup;
    std::vector<std::string> uses;
  };

  std::map<std::string, Part> parts_;
  std::map<std::string, Symbol> symbols_;
};

}  // namespace pack
