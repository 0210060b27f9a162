/*
 * Checks that QuadRenderer shows a frame as the headless Screenshot does, with SDL's software and
 * OpenGL renderers in turn. A test fills the frame through the painter; ExpectSameAsScreenshot
 * draws it into a part of an offscreen window, reads that part back and compares.
 */
#include "host/sdl/quad_renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>

#include "host/headless/screenshot.h"
#include "support/pictures.h"

namespace host {
namespace {

using namespace engine;

// Off the window's origin, so that a forgotten offset shows: the game's {0, 0} is the window's
// {10, 4}.
constexpr SDL_Rect kGameArea{10, 4, 60, 40};

/// The parameter names one of SDL's renderers.
class QuadRendererTest : public testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
#ifdef __SANITIZE_ADDRESS__
    if (GetParam() == std::string("opengl")) GTEST_SKIP() << "the driver leaks when it is unloaded";
#endif
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam());
    // Keeps the window's surface, into which the software renderer draws, from going through an
    // accelerated one.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
    window = SDL_CreateWindow("", 0, 0, 80, 50, 0);
    renderer = SDL_CreateRenderer(window, -1, 0);
    SDL_RendererInfo info{};
    // The hint is only a wish: SDL may create another renderer or none, so the name is compared.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name != std::string(GetParam())) {
      GTEST_SKIP() << "this machine has no such renderer";
    }
    quads.emplace(renderer);
  }

  void TearDown() override {
    // The quads were built on the renderer and must go before it.
    quads.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
  }

  void ExpectSameAsScreenshot() {
    quads->Draw(frame, kGameArea);
    Pixels shown = Pixels::Blank(kGameArea.w, kGameArea.h);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, &kGameArea, SDL_PIXELFORMAT_RGBA32, shown.rgba.data(),
                                   shown.width * 4),
              0);
    const Pixels expected = Screenshot(frame, {60, 40});
    // Each channel may differ by 4 of 255, since the two round and filter on their own.
    for (std::size_t i = 0; i < shown.rgba.size(); ++i)
      ASSERT_NEAR(shown.rgba[i], expected.rgba[i], 4) << "pixel " << i / 4;
  }

  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::optional<QuadRenderer> quads;
  DrawList frame;
  Painter painter{&frame, {}, {}, {{0, 0}, {60, 40}}};
};

TEST_P(QuadRendererTest, ShowsWhatAScreenshotShows) {
  Texture texture([] { return PictureOf({".....", ".rgw.", ".b.k.", "....."}, 5); });
  const Rect whole{{0, 0}, {1, 1}};
  painter.Draw(nullptr, {{-5, 10}, {50, 99}}, {}, {0.2f, 0.9f, 1, 0.6f});
  painter.Draw(&texture, {{0, 0}, {9, 7}}, whole, kWhite);
  painter.toScreen = Transform::From({30, 20}, 30, {1, 1});
  painter.clip = {{12, 3}, {45, 25}};
  painter.Draw(&texture, {{-30, -20}, {30, 20}}, whole, {1, 0.5f, 1, 0.8f});
  ExpectSameAsScreenshot();
  // Takes out the first textured quad; the same QuadRenderer must now show nothing left over from
  // the frame before.
  frame.erase(frame.begin() + 1);
  ExpectSameAsScreenshot();
}

TEST_P(QuadRendererTest, DecodesOnceAndTexturesMayGoBeforeOrAfterIt) {
  int decoded = 0;
  const auto decode = [&] { return ++decoded, PictureOf({"rg"}); };
  Texture lasting(decode);
  std::optional<Texture> brief(decode);
  for (Texture* texture : {&lasting, &*brief})
    painter.Draw(texture, {{0, 0}, {20, 10}}, {{0, 0}, {1, 1}}, kWhite);
  quads->Draw(frame, kGameArea);
  // A second draw, at another size, must reuse both textures: two decodings in all, not four.
  quads->Draw(frame, {0, 0, 30, 30});
  EXPECT_EQ(decoded, 2);

  brief.reset();
  // This quad points to the texture just destroyed, so it must leave the frame before the next
  // draw.
  frame.pop_back();
  // The other texture outlives the renderer that drew it and must show again on a new one.
  TearDown();
  SetUp();
  ExpectSameAsScreenshot();
}

INSTANTIATE_TEST_SUITE_P(Renderers, QuadRendererTest, testing::Values("software", "opengl"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace host
