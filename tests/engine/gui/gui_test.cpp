/*
 * Shows an ImGui window over the scene and checks how the two share pointer, text and errors.
 * Console draws the window in OnGui and notes where its button and field ended up, and the tests
 * tap those points. Frames must therefore have run with the window open before a test uses them.
 */
#include "engine/gui/gui.h"

#include <imgui.h>

#include <array>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using Kind = InputEvent::Kind;

/// A window in the upper left of the screen.
class Console : public Component {
 public:
  bool WantsGui() const override { return open; }
  void OnGui() override {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize({400, 400});
    ImGui::Begin("Console");
    // Thrown between Begin and End, so ImGui is left with an unclosed window that the engine must
    // clean up.
    if (throws) throw std::runtime_error("broken page");
    presses += ImGui::Button("清除");
    button = LastItem();
    ImGui::InputText("##line", line.data(), line.size());
    field = LastItem();
    ImGui::End();
  }

  bool open = true, throws = false;
  int presses = 0;
  std::array<char, 32> line{};
  Vec2 button, field;

 private:
  // Gives a point 5 inside the item's upper left corner. ImGui counts y downwards and the engine
  // upwards: on a display 1000 high, a corner at (8, 27) becomes (13, 968).
  static Vec2 LastItem() {
    const ImVec2 corner = ImGui::GetItemRectMin();
    return {corner.x + 5, ImGui::GetIO().DisplaySize.y - corner.y - 5};
  }
};

class GuiTest : public AppTest {
 protected:
  GuiTest() : AppTest(ShippedFolder()) {}
  Console& console = Node::Create("Console").AddComponent<Console>();
};

TEST_F(GuiTest, TakesThePointerFromTheSceneOnlyWhereAndWhileItShows) {
  Node& canvas = Node::Create("Canvas");
  canvas.AddComponent<Canvas>();
  canvas.AddComponent<Image>().hitTarget = true;
  int sceneClicks = 0;
  canvas.AddComponent<Button>().onClick.AddListener([&] { ++sceneClicks; });
  console.open = false;
  Frames();
  // No ImGui context exists until some component wants a window.
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
  const std::size_t sceneQuads = app->Paint().size();

  console.open = true;
  Frames(2);
  EXPECT_GT(app->Paint().size(), sceneQuads);
  host.Post({Kind::PointerDown, console.button});  // a whole tap within one frame
  host.Post({Kind::PointerUp, console.button});
  Frames();
  EXPECT_EQ(console.presses, 1);
  EXPECT_EQ(sceneClicks, 0);
  // The window is 400 wide, so x = 600 reaches the canvas behind it.
  Tap({600, 100});
  EXPECT_EQ(sceneClicks, 1);

  console.open = false;
  Tap(console.button);
  EXPECT_EQ(sceneClicks, 2);
  EXPECT_EQ(app->Paint().size(), sceneQuads);
}

TEST_F(GuiTest, EditsTextInOrderAndLearnsItsGlyphs) {
  Frames(2);
  EXPECT_NE(ImGui::GetFont()->FindGlyphNoFallback(u'清'), nullptr);
  Tap(console.field);
  host.Post({.kind = Kind::Text, .text = "abc"});
  // Order matters: abc less two letters is a, and the syllable follows. Handling keys apart from
  // text would give another line.
  host.Post({.kind = Kind::KeyDown, .key = Key::Backspace});
  host.Post({.kind = Kind::KeyDown, .key = Key::Backspace});
  host.Post({.kind = Kind::Text, .text = "택"});
  Frames(2);
  EXPECT_STREQ(console.line.data(), "a택");
  EXPECT_NE(ImGui::GetFont()->FindGlyphNoFallback(u'택'), nullptr);
}

TEST_F(GuiTest, SurvivesAComponentThatThrowsInsideItsWindow) {
  Frames();
  console.throws = true;
  Frames();
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("broken page"));
  console.throws = false;
  // The next frames must open the window afresh for its button to answer.
  Frames(2);
  Tap(console.button);
  EXPECT_EQ(console.presses, 1);
}

}  // namespace
