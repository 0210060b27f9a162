// What the software rasteriser spends on a hand-sized sprite that moves over a kept backdrop, as the title's
// pointing hand does: the box is put back and the sprite drawn again in every frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"
#include "host/raster/rasterizer.h"

namespace {

using namespace engine;

constexpr int kWidth = 540, kHeight = 960;
constexpr Vec2 kSprite{83, 90};  // on the screen, in pixels
constexpr Rect kScreen{{0, 0}, {kWidth, kHeight}};
constexpr Rect kWhole{{0, 0}, {1, 1}};

/// A sprite drawn at twice the screen's size, as the art is: flat colours in a dark outline with a soft edge,
/// clear around it.
Pixels Blob() {
  const int width = 2 * static_cast<int>(kSprite.x), height = 2 * static_cast<int>(kSprite.y);
  Pixels pixels{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float dx = (x - width / 2.0f) / (width * 0.4f), dy = (y - height / 2.0f) / (height * 0.45f);
      const float inside = 1 - std::hypot(dx, dy);
      const bool outline = inside < 0.08f, stripe = (x / 24 + y / 36) % 3 == 0;
      std::uint8_t* texel = &pixels.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
      texel[0] = outline ? 30 : 250;
      texel[1] = outline ? 20 : stripe ? 90 : 210;
      texel[2] = outline ? 20 : stripe ? 60 : 170;
      texel[3] = static_cast<std::uint8_t>(std::clamp(inside * 40, 0.0f, 1.0f) * 255);
    }
  }
  return pixels;
}

Pixels Scenery() {
  Pixels pixels{64, 64, std::vector<std::uint8_t>(64 * 64 * 4)};
  for (std::size_t i = 0; i < pixels.rgba.size(); ++i) pixels.rgba[i] = i % 4 == 3 ? 255 : (i * 37 / 4) % 256;
  return pixels;
}

/// The sprite swings by less than a pixel, turned by `degrees`. With `cold`, other work has taken the caches
/// between frames, as it has in the game, which draws a frame every 16 ms.
void Sprite(benchmark::State& state, float degrees, bool cold) {
  Texture scenery(Scenery), blob(Blob);
  host::Rasterizer rasterizer;
  int frameCount = 0;
  const auto frame = [&] {
    DrawList list;
    Painter{&list, {}, {}, kScreen}.Draw(&scenery, kScreen, kWhole, kWhite);
    const float swing = 0.8f * std::sin(frameCount++ * 0.1f);
    const Painter moving{
        &list, Transform::From({270 + swing, 480 - swing / 2}, degrees, {1, 1}), {}, kScreen};
    moving.Draw(&blob, {kSprite * -0.5f, kSprite * 0.5f}, kWhole, kWhite);
    return list;
  };
  for (int warmUp = 0; warmUp < 10; ++warmUp) rasterizer.Draw(frame(), kWidth, kHeight);
  double drawn = 0;
  std::vector<char> elsewhere(cold ? 64 << 20 : 0);
  for (auto _ : state) {
    if (cold) {
      state.PauseTiming();
      for (std::size_t i = 0; i < elsewhere.size(); i += 64)
        elsewhere[i] = static_cast<char>(elsewhere[i] + 1);
      benchmark::ClobberMemory();
      state.ResumeTiming();
    }
    const DrawList list = frame();
    for (const host::PixelBox& box : rasterizer.Draw(list, kWidth, kHeight)) drawn += box.Area();
  }
  state.counters["box"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
  state.counters["pixels"] =
      benchmark::Counter(kSprite.x * kSprite.y, benchmark::Counter::kIsIterationInvariantRate);
}

BENCHMARK_CAPTURE(Sprite, upright, 0.0f, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Sprite, turned, 10.0f, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Sprite, upright_cold, 0.0f, true)->Unit(benchmark::kMicrosecond)->Iterations(300);

}  // namespace

BENCHMARK_MAIN();
