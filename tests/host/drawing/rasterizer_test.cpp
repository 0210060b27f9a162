#include "host/raster/rasterizer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <random>

#include "engine/render/packed_picture.h"
#include "support/pictures.h"

namespace host {
namespace {

using namespace engine;

constexpr Rect kScreen{{0, 0}, {64, 64}};
constexpr Rect kWhole{{0, 0}, {1, 1}};

std::vector<std::uint32_t> Drawn(const DrawList& frame) {
  Rasterizer rasterizer;
  rasterizer.Draw(frame, 64, 64);
  return rasterizer.picture().argb;
}

TEST(RasterizerTest, NeighboursLeaveNoSeamAtAnyAngle) {
  const float cuts[] = {-99, -10.5f, 0, 7.3f, 99};
  for (const float degrees : {0.0f, 0.01f, 17.0f, 45.0f, 90.0f, 200.0f}) {
    DrawList frame;
    const Painter painter{&frame, Transform::From({32.5f, 32.5f}, degrees, {1, -1}), {}, kScreen, 0.5f};
    for (int x = 0; x < 4; ++x) {
      for (int y = 0; y < 4; ++y)
        painter.Draw(nullptr, {{cuts[x], cuts[y]}, {cuts[x + 1], cuts[y + 1]}}, {}, kWhite);
    }
    EXPECT_THAT(Drawn(frame), testing::Each(0xFF808080)) << degrees;
  }
}

TEST(RasterizerTest, FiltersSmoothlyAndWithoutDarkFringes) {
  Texture texture([] { return PictureOf({"r."}, 1); });
  DrawList frame;
  const Painter painter{&frame, {}, {}, kScreen};
  painter.Draw(nullptr, kScreen, {}, kWhite);
  painter.Draw(&texture, kScreen, kWhole, kWhite);
  const std::vector<std::uint32_t> pixels = Drawn(frame);
  for (int x = 17; x < 48; ++x) {
    EXPECT_EQ(pixels[x] >> 16, 0xFFFFu);
    EXPECT_GT(pixels[x] & 255, pixels[x - 1] & 255);
  }
}

TEST(RasterizerTest, ThinLinesSurviveShrinking) {
  Texture texture([] { return PictureOf({"wkkkkkkkwkkkkkkk", "wkkkkkkkwkkkkkkk"}, 1); });
  DrawList frame;
  Painter{&frame, {}, {}, kScreen}.Draw(&texture, {{0, 0}, {1, 64}}, kWhole, kWhite);
  EXPECT_EQ(Drawn(frame)[0], 0xFF202020);
}

TEST(RasterizerTest, RedrawingOnlyTheChangesGivesTheSamePicture) {
  Texture texture([] { return PictureOf({"r.g", ".w.", "b.k"}, 3); });
  std::mt19937 random(1);
  const auto any = [&](float limit) { return std::uniform_real_distribution<float>(0, limit)(random); };
  Rasterizer rasterizer;
  DrawList frame;
  for (int step = 0; step < 300; ++step) {
    if (frame.size() > 8 || (!frame.empty() && random() % 3 == 0))
      frame.erase(frame.begin() + random() % frame.size());
    const Painter painter{&frame,
                          Transform::From({any(64), any(64)}, any(360), {any(2), any(2)}),
                          {},
                          {{any(9), any(9)}, {60, 60}}};
    painter.Draw(random() % 2 ? &texture : nullptr, {{-9, -9}, {9, 9}}, kWhole, {any(1), 1, 1, any(2)});
    if (!frame.empty() && random() % 2) std::swap(frame.back(), frame[random() % frame.size()]);
    rasterizer.Draw(frame, 64, 64);
    ASSERT_EQ(rasterizer.picture().argb, Drawn(frame)) << step;
  }
  EXPECT_TRUE(rasterizer.Draw(frame, 64, 64).empty());
}

// What lies beneath a sprite that swings over a still scene is kept between frames, until it changes.
TEST(RasterizerTest, ASpriteSwingingOverAStillSceneShowsAsIfDrawnAfresh) {
  Texture scenery([] { return PictureOf({"r.g", ".w.", "b.k"}, 3); });
  Texture hand([] { return PictureOf({".w", "k."}, 5); });
  Rasterizer rasterizer;
  for (int step = 0; step < 120; ++step) {
    DrawList frame;
    const Painter painter{&frame, {}, {}, kScreen};
    painter.Draw(&scenery, kScreen, kWhole, kWhite);
    if (step >= 80) painter.Draw(nullptr, {{22, 26}, {25, 29}}, {}, {1, 0, 0, step % 2 ? 1.0f : 0.5f});
    painter.Draw(nullptr, {{30, 30}, {40, 44}}, {}, {0, 0, 1, 0.7f});
    const float swing = 3 * std::sin(step * 0.37f), far = step >= 50 && step < 60 ? 20.0f : 0.0f;
    const Painter moving{
        &frame, Transform::From({24 + swing + far, 28 - swing / 2}, step * 3.0f, {1, 1}), {}, kScreen};
    moving.Draw(&hand, {{-3, -3}, {3, 3}}, kWhole, {1, 1, 1, step % 7 ? 1.0f : 0.4f});
    rasterizer.Draw(frame, 64, 64);
    ASSERT_EQ(rasterizer.picture().argb, Drawn(frame)) << step;
  }
}

TEST(RasterizerTest, APackedPictureShowsLikeItsPixelsAtEverySizeAndNotAtAllWhenCutShort) {
  Pixels pixels = PictureOf({"r.g", ".w.", "b.k", "wrw", "..g"}, 87);  // both sides are odd
  const std::string bytes = PackPicture(pixels);
  const auto drawn = [](Texture texture, float side) {
    DrawList frame;
    Painter{&frame, Transform::From({32, 32}, 0, {side, side}), {}, kScreen}.Draw(
        &texture, {{-0.5f, -0.5f}, {0.5f, 0.5f}}, kWhole, kWhite);
    return Drawn(frame);
  };
  for (const float side : {300.0f, 120.0f, 50.0f}) {
    EXPECT_EQ(drawn(Texture(bytes), side), drawn(Texture([&] { return pixels; }), side)) << side;
    EXPECT_THAT(drawn(Texture(bytes.substr(0, bytes.size() - 9)), side), testing::Each(0xFF000000)) << side;
  }
  EXPECT_EQ(UnpackPicture(bytes).rgba, pixels.rgba);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ASSERT_THAT(UnpackPicture(bytes.substr(0, length)).rgba, testing::IsEmpty()) << length;
  }
}

TEST(RasterizerTest, WildCornersAndDamagedPicturesDoNoHarm) {
  Texture damaged([] { return Pixels{}; }), texture([] { return PictureOf({"w"}); });
  DrawList frame;
  Painter{&frame, {}, {}, kScreen}.Draw(&damaged, kScreen, kWhole, kWhite);
  EXPECT_THAT(Drawn(frame), testing::Each(0xFF000000));
  frame[0].texture = &texture;
  for (const float wild : {1e30f, -1e30f, INFINITY, NAN}) {
    frame[0].corners[1].position = {wild, wild};
    EXPECT_EQ(Drawn(frame)[0], 0xFFFFFFFF) << "the other triangle still shows";
  }
}

}  // namespace
}  // namespace host
