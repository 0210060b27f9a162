/*
 * Draws the icon sprite once, then publishes that drawing as an SVG document and as a PNG for each
 * requested side.
 */
#include "pack/desktop_icon.h"

#include <fmt/format.h>

#include "pack/raster.h"

namespace pack {

void WriteDesktopIcons(const Art& art, const fs::path& theme, const std::string& name,
                       const std::vector<int>& sides) {
  const Drawing icon = art.Draw("app_icon");
  const auto write = [&](const std::string& size, const std::string& file, std::string_view bytes) {
    // Publish would create the folder too, but only when it has something to write.
    fs::create_directories(theme / size / "apps");
    Publish(theme / size / "apps" / file, bytes);
  };
  write("scalable", name + ".svg", SvgDocument(icon));
  for (const int side : sides) {
    write(fmt::format("{0}x{0}", side), name + ".png", engine::EncodePng(Render(icon, side, side)));
  }
}

}  // namespace pack
