/*
 * Runs the small window_demo program in a real window and acts on it as a user would, with clicks,
 * keys and window changes sent by xdotool. The demo answers in two ways: by what it draws, which
 * screenshots find by colour, and by report lines on its output. Both arrive with a delay, so the
 * tests poll until the expected state is there.
 */
#include <csignal>

#include "support/window_test.h"

namespace {

using engine::Rect;
using testing::IsEmpty;

constexpr std::uint32_t kYellowButton = 0xffc93c, kSquare = 0x00ff00, kBar = 0x33282a;

class DesktopHostTest : public WindowTest {
 protected:
  // The output grows from the start of the program, so lines must hold every report so far and not
  // just the new ones. Waiting for the length first avoids comparing a half-written report; an
  // early exit ends the wait as well.
  void ExpectReports(const std::string& lines) {
    ASSERT_TRUE(Eventually([&] { return program->Output().size() >= lines.size() || !program->IsRunning(); }))
        << program->Output();
    EXPECT_EQ(program->Output(), lines) << program->Errors();
  }
};

class DesktopRendererTest : public DesktopHostTest, public testing::WithParamInterface<const char*> {};

TEST_P(DesktopRendererTest, DrawsAPackedDialogAndAMovingTweenAndAnswersAClick) {
  Launch("window_demo", {}, {std::string("SDL_RENDER_DRIVER=") + GetParam()});
  const Rect button = AwaitColor(kYellowButton);
  const Rect square = BoxOfColor(Screenshot(), kSquare);
  // The square is 60 wide in a picture 640 wide, shown here at 540: 60 * 540 / 640 is about 50.6
  // pixels, give or take 2 for the edges.
  EXPECT_NEAR(square.Size().x, 60 * 540 / 640.0, 2);
  EXPECT_LT(square.max.y, 150) << "the picture is upside down";
  EXPECT_TRUE(Eventually([&] { return BoxOfColor(Screenshot(), kSquare) != square; }));

  Click(button.Center());
  ExpectReports("start en\nanswer 1\n");
  EXPECT_TRUE(Eventually([&] { return BoxOfColor(Screenshot(), kYellowButton).IsEmpty(); }));
  EXPECT_THAT(program->Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Renderers, DesktopRendererTest, testing::Values("opengl", "software"),
                         [](const auto& test) { return test.param; });

TEST_F(DesktopHostTest, AWideWindowGetsBarsAndClicksStillLand) {
  Launch("window_demo");
  Xdotool({"windowmove", "%1", "0", "0", "windowsize", "%1", "1200", "640"});
  // With a bar on either side, the box round their colour spans the full 1200.
  ASSERT_TRUE(Eventually([&] { return BoxOfColor(Screenshot(), kBar).Size().x == 1200; }));

  // The game area is now 360 x 640, in the middle, and the button lies in its right half.
  const Rect button = AwaitColor(kYellowButton);
  // The area runs from (1200 - 360) / 2 = 420 to 780, with its middle at 600.
  EXPECT_GT(button.min.x, 600);
  EXPECT_LT(button.max.x, 780);
  Click(button.Center());
  ExpectReports("start en\nanswer 1\n");
}

TEST_F(DesktopHostTest, KeysTextPasteWheelAndLanguageArrive) {
  Launch("window_demo", {}, {"LANGUAGE=de_AT:en"});
  Click({10, 10});
  // Button 5 is how X reports one step of the wheel downwards.
  Xdotool({"windowfocus", "--sync", "%1", "key", "a", "ctrl+v", "click", "5"});
  ExpectReports("start de\ntext a\ntext Paket 包裹\nwheel down\n");
  Xdotool({"key", "Escape"});
  ExpectReports("start de\ntext a\ntext Paket 包裹\nwheel down\nescape\n");
}

TEST_F(DesktopHostTest, MinimisingIsGoingToTheBackgroundWhereFramesGoOnOnlyWhenAsked) {
  for (const bool runs : {false, true}) {
    Launch("window_demo",
           runs ? std::vector<std::string>{"--run-in-background"} : std::vector<std::string>{});
    AwaitColor(kYellowButton);
    Xdotool({"windowunmap", "%1"});
    if (runs) {
      ExpectReports("start en\nbackground\nframes in the background\n");
    } else {
      ExpectReports("start en\nbackground\n");
      // Frames that wrongly went on would add a line, which the exact comparison after the
      // window's return would catch.
      Xdotool({"sleep", "0.5"});  // five frames' time in the background, had they gone on
    }
    Xdotool({"windowmap", "--sync", "%1"});
    ExpectReports(runs ? "start en\nbackground\nframes in the background\nforeground\n"
                       : "start en\nbackground\nforeground\n");
    AwaitColor(kYellowButton);
  }
}

TEST_F(DesktopHostTest, SignalsQuitCleanly) {
  for (const int signal : {SIGTERM, SIGINT}) {
    Launch("window_demo");
    program->Signal(signal);
    EXPECT_EQ(program->Wait(), 0);
    EXPECT_EQ(program->Output(), "start en\nquit\n");
    EXPECT_THAT(program->Errors(), IsEmpty());
  }
  EXPECT_EQ(std::filesystem::status(dataFolder).permissions(), std::filesystem::perms::owner_all);
}

TEST_F(DesktopHostTest, RestartQuitsAndStartsAfresh) {
  Launch("window_demo");
  const engine::Vec2 first = AwaitColor(kYellowButton).Center();
  // Mirrors the first button's centre in the window's width of 540, which lands on the button that
  // answers 2.
  Click({540 - first.x, first.y});
  ExpectReports("start en\nanswer 2\nquit\nstart en\n");
  // The fresh start opens a window of its own, so the old one can no longer be used for
  // screenshots.
  FindWindow();
  AwaitColor(kYellowButton);
}

}  // namespace
