/*
 * Draws a frame with the software rasteriser and reorders its pixels into RGBA bytes; the other
 * functions build on this, first for the running application's own frame, then for a PNG file.
 */
#include "host/headless/screenshot.h"

#include "engine/app/app.h"
#include "engine/storage/files.h"
#include "host/raster/rasterizer.h"

namespace host {

engine::Pixels Screenshot(const engine::DrawList& frame, engine::Vec2 size) {
  engine::Pixels pixels{static_cast<int>(size.x), static_cast<int>(size.y)};
  Rasterizer rasterizer;
  rasterizer.Draw(frame, pixels.width, pixels.height);
  pixels.rgba.reserve(rasterizer.picture().argb.size() * 4);
  for (const std::uint32_t pixel : rasterizer.picture().argb) {
    // Red, green, blue, then alpha: 0xFF112233 gives 11, 22, 33, FF on a machine of either byte
    // order.
    for (const int shift : {16, 8, 0, 24}) pixels.rgba.push_back(static_cast<std::uint8_t>(pixel >> shift));
  }
  return pixels;
}

engine::Pixels Screenshot() {
  engine::App& app = engine::App::Current();
  app.Paint();  // text is at its sharpest from the second painting at one scale
  return Screenshot(app.Paint(), app.host().ScreenSize());
}

void SaveScreenshot(const std::filesystem::path& file) {
  engine::WriteFileAtomically(std::filesystem::absolute(file), engine::EncodePng(Screenshot()));
}

}  // namespace host
