/*
 * Takes the desktop program from its launch to the first success through real clicks in its
 * window. Progress is read from outside: from the colour of single pixels in screenshots, and from
 * keys that turn up in the Setting file. Each wait must succeed before the next step begins.
 */
#include <csignal>

#include "engine/storage/files.h"
#include "support/window_test.h"

namespace {

using engine::Vec2;
using testing::HasSubstr;

using FirstLaunchTest = WindowTest;

TEST_F(FirstLaunchTest, ANewPlayerClicksFromTheLogoToTheTutorialsSuccess) {
  // Each step goes on clicking until the screen answers, as an impatient player does.
  const auto clickUntil = [&](Vec2 point, const std::function<bool()>& done) {
    return Eventually([&] {
      // Looking before clicking keeps an extra click off a screen that has already answered.
      if (done()) return true;
      Click(point);
      return false;
    });
  };
  const auto shows = [&](Vec2 point, std::uint32_t rgb) {
    return [=, this] {
      const engine::Pixels picture = Screenshot();
      // Four bytes a pixel, row after row: {220, 808} in a picture 540 wide starts at byte 4 *
      // (808 * 540 + 220) = 1746160.
      const std::uint8_t* pixel =
          &picture.rgba[4 * static_cast<std::size_t>(point.y * picture.width + point.x)];
      return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]) == rgb;
    };
  };
  const auto saved = [&](const std::string& key) {
    return [=, this] {
      const auto file = dataFolder / "Setting";
      return exists(file) && engine::ReadWholeFile(file).find(key) != std::string::npos;
    };
  };
  constexpr std::uint32_t kPaper = 0xfffaf0, kYellow = 0xffc93c;
  constexpr Vec2 kPlay{220, 808}, kDeliver{200, 885}, kOrder{371, 345}, kSlot{73, 862}, kCourier{110, 510};

  Launch("doorstep", {"--size", "540x960"});
  ASSERT_TRUE(Eventually(shows(kPlay, kYellow)));
  ASSERT_TRUE(clickUntil(kPlay, shows({300, 770}, kPaper)));
  ASSERT_TRUE(clickUntil(kDeliver, shows({60, 120}, kPaper)));  // the guide's caption
  ASSERT_TRUE(Eventually([&] {
    // Each round clicks all three points, so it does not matter which of them the guide awaits.
    for (const Vec2 hole : {kOrder, kSlot, kCourier}) Click(hole);
    return saved("HasGuide")();
  }));
  ASSERT_TRUE(Eventually(saved("Mission1Finsh")));

  // The preferences are read only after the program has ended.
  program->Signal(SIGTERM);
  EXPECT_EQ(program->Wait(), 0);
  EXPECT_THAT(program->Errors(), testing::Not(HasSubstr("error")));
  EXPECT_THAT(engine::ReadWholeFile(dataFolder / "preferences.json"), HasSubstr(R"("Mission": 1)"));
}

}  // namespace
