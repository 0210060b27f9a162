/*
 * Keeps one set of styles for the run and adds the label's half-transparent background when the
 * set is first asked for.
 */
#include "sdk/devpanel/dev_draw_style.h"

#include "engine/base/run_local.h"

namespace Zelvik::Develope {

const DevDrawStyle& DevDrawStyle::InitStylesIfNeed() {
  DevDrawStyle& styles = RunLocal<DevDrawStyle>();
  if (!styles.labelBackgroundStyle)
    styles.labelBackgroundStyle = DevUtility::CreateTexture(2, 2, {0, 0, 0.4f, 0.5f});
  return styles;
}

std::shared_ptr<Texture> DevUtility::CreateTexture(int x, int y, Color color) {
  return std::make_shared<Texture>([x, y, bytes = color.Bytes()] {
    Pixels pixels{x, y};
    // A 2 by 2 texture gets the colour's bytes four times, once for each pixel.
    for (int i = 0; i < x * y; ++i) pixels.rgba.insert(pixels.rgba.end(), bytes.begin(), bytes.end());
    return pixels;
  });
}

}  // namespace Zelvik::Develope
