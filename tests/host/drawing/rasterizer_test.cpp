/*
 * Holds the software rasterizer to exact pixels. Most tests build a DrawList with a Painter and
 * look at what Drawn makes of it. Those about redrawing keep one Rasterizer over many frames and
 * demand the same picture as a fresh one gives. The filter is tested a level lower, by drawing the
 * same triangles with DrawTriangle and DrawTrianglePlainly into equal bitmaps.
 */
#include "host/raster/rasterizer.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <random>

#include "engine/render/packed_picture.h"
#include "host/raster/triangle.h"
#include "support/pictures.h"

namespace host {
namespace {

using namespace engine;

constexpr Rect kScreen{{0, 0}, {64, 64}};
constexpr Rect kWhole{{0, 0}, {1, 1}};

// A new rasterizer for each call has no earlier frame to reuse, which makes this the reference for
// the tests of redrawing. The pixels come row by row as 0xAARRGGBB, on opaque black where nothing
// is drawn.
std::vector<std::uint32_t> Drawn(const DrawList& frame) {
  Rasterizer rasterizer;
  rasterizer.Draw(frame, 64, 64);
  return rasterizer.picture().argb;
}

TEST(RasterizerTest, NeighboursLeaveNoSeamAtAnyAngle) {
  // Five cuts each way make 16 quads with shared edges. The outer cuts lie 99 from the centre,
  // while the screen's corners are only about 46 away, so the quads cover the screen at every
  // angle.
  const float cuts[] = {-99, -10.5f, 0, 7.3f, 99};
  for (const float degrees : {0.0f, 0.01f, 17.0f, 45.0f, 90.0f, 200.0f}) {
    DrawList frame;
    // Half opacity exposes both kinds of fault: white over black gives 0x80 once, a pixel drawn
    // twice would come out near 0xC0, and one left out would stay black.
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
  // On white, a fringe would show as red falling below 255 where the texture fades out.
  painter.Draw(nullptr, kScreen, {}, kWhite);
  painter.Draw(&texture, kScreen, kWhole, kWhite);
  const std::vector<std::uint32_t> pixels = Drawn(frame);
  // The two texels have their centres at x = 16 and x = 48; between them red passes into clear.
  for (int x = 17; x < 48; ++x) {
    EXPECT_EQ(pixels[x] >> 16, 0xFFFFu);
    // Blue is 0 under the solid red and 255 where only the white shows, so it must climb at every
    // step, by about 8.
    EXPECT_GT(pixels[x] & 255, pixels[x - 1] & 255);
  }
}

TEST(RasterizerTest, ThinLinesSurviveShrinking) {
  Texture texture([] { return PictureOf({"wkkkkkkkwkkkkkkk", "wkkkkkkkwkkkkkkk"}, 1); });
  DrawList frame;
  // Sixteen texels fall on one pixel. Two of them are white, so their mean is 255 * 2 / 16, about
  // 32 or 0x20; sampling a few texels would give black or something too bright.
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
    // At nine quads one is always taken out, before that in about one step of three, so the list
    // both grows and shrinks and holds nine at most.
    if (frame.size() > 8 || (!frame.empty() && random() % 3 == 0))
      frame.erase(frame.begin() + random() % frame.size());
    const Painter painter{&frame,
                          Transform::From({any(64), any(64)}, any(360), {any(2), any(2)}),
                          {},
                          {{any(9), any(9)}, {60, 60}}};
    painter.Draw(random() % 2 ? &texture : nullptr, {{-9, -9}, {9, 9}}, kWhole, {any(1), 1, 1, any(2)});
    // Changes only the order of drawing, which matters where quads overlap.
    if (!frame.empty() && random() % 2) std::swap(frame.back(), frame[random() % frame.size()]);
    rasterizer.Draw(frame, 64, 64);
    ASSERT_EQ(rasterizer.picture().argb, Drawn(frame)) << step;
  }
  // The same list again changes nothing, so there is nothing to report as redrawn.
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
    // From step 80 a quad beneath the sprite changes its opacity every frame, so whatever is kept
    // of the scene there goes stale each time.
    if (step >= 80) painter.Draw(nullptr, {{22, 26}, {25, 29}}, {}, {1, 0, 0, step % 2 ? 1.0f : 0.5f});
    painter.Draw(nullptr, {{30, 30}, {40, 44}}, {}, {0, 0, 1, 0.7f});
    // The sprite sways by 3 pixels, but jumps 20 aside at step 50 and back at step 60, which
    // uncovers its old place all at once.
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
  // The picture is 261 pixels wide, so these sides enlarge it slightly, halve it roughly, and
  // shrink it to about a fifth.
  for (const float side : {300.0f, 120.0f, 50.0f}) {
    EXPECT_EQ(drawn(Texture(bytes), side), drawn(Texture([&] { return pixels; }), side)) << side;
    EXPECT_THAT(drawn(Texture(bytes.substr(0, bytes.size() - 9)), side), testing::Each(0xFF000000)) << side;
  }
  EXPECT_EQ(UnpackPicture(bytes).rgba, pixels.rgba);
  // Every shorter length, from nothing to one byte missing, must give no pixels at all rather than
  // a part of the picture.
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    ASSERT_THAT(UnpackPicture(bytes.substr(0, length)).rgba, testing::IsEmpty()) << length;
  }
}

// Sprites are filtered four pixels at a time; every pixel must come out as the plain per-pixel filter makes
// it, whatever the quad: upright or turned, mirrored, scaled either way, tinted or shaded, clipped, partly
// outside.
TEST(RasterizerTest, FilteringFourPixelsAtOnceGivesThePlainFiltersPixels) {
  std::mt19937 random(7);
  const auto any = [&](float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
  };
  const auto pick = [&](int count) { return static_cast<int>(random() % count); };
  // Premultiplied, and few, so that flat patches and clear margins come up as in a comic.
  std::vector<std::uint32_t> palette{0, 0, 0xFFFFFFFF};
  for (int i = 0; i < 6; ++i) {
    std::array<std::uint8_t, 4> rgba{};
    for (std::uint8_t& channel : rgba) channel = static_cast<std::uint8_t>(random());
    if (i % 2) rgba[3] = 255;
    palette.push_back(Premultiplied(rgba.data()));
  }
  const std::pair<int, int> sizes[] = {{1, 1}, {1, 5}, {2, 1}, {2, 2}, {3, 7}, {9, 4}, {16, 16}, {33, 17}};
  for (int step = 0; step < 3000; ++step) {
    const auto [width, height] = sizes[step % std::size(sizes)];
    // The last member is an extent that may be fractional: a bitmap 9 wide gets between 8.5 and 9,
    // one that is 1 wide keeps 1.
    Bitmap source{width, height, {}, {width - any(0, 0.5f) * (width > 1), static_cast<float>(height)}};
    for (int i = 0; i < width * height; ++i) {
      // Two times in three a texel repeats the one before it, which makes the flat runs; the first
      // has none to repeat.
      source.argb.push_back(i > 0 && pick(3) ? source.argb.back() : palette[pick(palette.size())]);
    }
    Bitmap target{40, 30, std::vector<std::uint32_t>(40 * 30)};
    for (std::uint32_t& pixel : target.argb) pixel = palette[pick(palette.size())] | 0xFF000000;
    // Copied before drawing, so that both filters blend over the same pixels.
    Bitmap plain = target;

    const Vec2 center{any(-5, 45), any(-5, 35)}, half{any(0.3f, 25), any(0.3f, 25)};
    // By turns any angle up to a full turn, upright, and a quarter turn.
    const float turn = step % 3 == 0 ? any(0, 6.3f) : step % 3 == 1 ? 0.0f : std::numbers::pi_v<float> / 2;
    const Vec2 across = Vec2{std::cos(turn), std::sin(turn)} * half.x,
               up = Vec2{-std::sin(turn), std::cos(turn)} * half.y;
    // The texture coordinates may reach half a picture beyond either edge, or cover only a part of
    // it.
    const Vec2 low{any(-0.5f, 0.5f), any(-0.5f, 0.5f)}, high{any(0.5f, 1.5f), any(0.5f, 1.5f)};
    std::array<Vertex, 4> corners{Vertex{center - across - up, {low.x, high.y}},
                                  {center + across - up, {high.x, high.y}},
                                  {center + across + up, {high.x, low.y}},
                                  {center - across + up, {low.x, low.y}}};
    // Within each pair the corners differ only in u, so the swap mirrors the picture left to
    // right.
    if (step % 5 == 0) std::swap(corners[0].uv, corners[1].uv), std::swap(corners[2].uv, corners[3].uv);
    const std::array<std::uint8_t, 4> tint{
        static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random()),
        static_cast<std::uint8_t>(random()), static_cast<std::uint8_t>(random())};
    for (Vertex& corner : corners) {
      // One step in four is untinted and one has a single tint; in the other two, green and alpha
      // vary from corner to corner.
      corner.rgba = step % 4 == 0   ? std::array<std::uint8_t, 4>{255, 255, 255, 255}
                    : step % 4 == 1 ? tint
                                    : std::array{tint[0], static_cast<std::uint8_t>(random()), tint[2],
                                                 static_cast<std::uint8_t>(random())};
    }
    // Odd steps draw on the whole target. Even ones clip to a box that starts before {20, 15} and
    // ends there or later, so it is never empty.
    const PixelBox clip =
        step % 2 ? PixelBox{0, 0, 40, 30} : PixelBox{pick(20), pick(15), 20 + pick(21), 15 + pick(16)};
    for (const auto& triangle :
         {std::array{corners[0], corners[1], corners[2]}, std::array{corners[0], corners[2], corners[3]}}) {
      DrawTriangle(target, clip, &source, triangle);
      DrawTrianglePlainly(plain, clip, &source, triangle);
    }
    ASSERT_EQ(target.argb, plain.argb) << step;
  }
}

TEST(RasterizerTest, WildCornersAndDamagedPicturesDoNoHarm) {
  Texture damaged([] { return Pixels{}; }), texture([] { return PictureOf({"w"}); });
  DrawList frame;
  Painter{&frame, {}, {}, kScreen}.Draw(&damaged, kScreen, kWhole, kWhite);
  EXPECT_THAT(Drawn(frame), testing::Each(0xFF000000));
  // The same quad with a sound texture, so that only the wild corner can spoil it.
  frame[0].texture = &texture;
  for (const float wild : {1e30f, -1e30f, INFINITY, NAN}) {
    frame[0].corners[1].position = {wild, wild};
    EXPECT_EQ(Drawn(frame)[0], 0xFFFFFFFF) << "the other triangle still shows";
  }
}

}  // namespace
}  // namespace host
