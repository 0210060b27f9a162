/*
 * Plays short scripts through the Runner on nodes made by hand, without the game's own scenes. Box
 * makes a node that catches taps, and Knob adds a button that notes its name in taps. Failure
 * plays a script, checks the log and turns an exception into text with its place. The scene, the
 * clock and the preferences live on between calls of Failure, and several tests rely on that.
 */
#include "playtest/runner.h"

#include <sstream>

#include "engine/storage/files.h"
#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/app_test.h"

namespace playtest {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Scripts on a scene made by hand, at two pixels a unit.
class RunnerTest : public AppTest {
 protected:
  RunnerTest() : AppTest(ShippedFolder()) {
    canvas.AddComponent<Canvas>().referenceResolution = {360, 640};
    Frames();
  }

  Node& Box(std::string name, Vec2 position = {}, Node* parent = nullptr) {
    Node& node = Node::Create(std::move(name), parent ? parent : &canvas);
    node.position = position;
    node.size = {100, 100};
    node.AddComponent<Image>().hitTarget = true;
    return node;
  }

  Node& Knob(std::string name, Vec2 position = {}, Node* parent = nullptr) {
    Node& node = Box(name, position, parent);
    // The name is captured by value, since the parameter is gone when the tap comes. The handler
    // and its argument are given as text too, so that a press can find the button by them.
    node.AddComponent<Button>().onClick.listeners = {{[=, this] { taps.push_back(name); }, "Btn_Go", name}};
    return node;
  }

  /// "PLACE: reason", or empty when the script passes.
  std::string Failure(const std::string& script, const std::filesystem::path& origin = "s") {
    try {
      runner.Play(script, origin);
      // An error in the log does not make Play throw by itself, so a script passes only after
      // this.
      runner.CheckLog();
    } catch (const std::exception& failure) {
      return runner.place() + ": " + failure.what();
    }
    return "";
  }

  std::vector<std::string> taps;
  std::ostringstream out;
  Node& canvas = Node::Create("UI");
  // Declared after out, whose address it is given, and so destroyed before it.
  Runner runner{host, {.shots = temp / "shots", .out = &out}};
};

TEST_F(RunnerTest, TapsWhereTheNodeItselfIsOnTop) {
  Knob("Handle", {}, &Knob("Door"));
  // Handle covers Door but for 6 units at the top and at the bottom, so a tap on the middle of
  // Door would hit Handle.
  canvas.FindDescendant("Handle")->size = {100, 88};
  Knob("7", {0, 270});
  EXPECT_EQ(
      Failure("tap Door  # only its rim is free\n\ntap Door/Handle\npress Btn_Go 7\ntap 7\ntap 360 100"), "");
  // The press, the tap by name and the tap at 360 100 all reach 7. At 270 units above the middle
  // of a 1280 pixel screen, its centre is at 640 - 2 * 270 = 100 from the top.
  EXPECT_THAT(taps, ElementsAre("Door", "Handle", "7", "7", "7"));
  // The parts of a path are compared as whole names, so the end of a name is not enough.
  EXPECT_EQ(Failure("tap oor/Handle"), "s:1: there is no node oor/Handle");
  EXPECT_EQ(Failure("press Btn_Go 8"), "s:1: there is no button bound to Btn_Go 8");
}

TEST_F(RunnerTest, WaitsForAnObstacleToGoOrNamesIt) {
  Node& door = Knob("Door");
  Node& veil = Box("Veil");
  // Longer than one tap is willing to wait. The time spent by the first attempt counts, so the
  // second finds the way free.
  After(veil, 29s, [&] { veil.SetActive(false); });
  EXPECT_EQ(Failure("tap Door"), "s:1: cannot reach UI/Door: it is covered by UI/Veil");
  EXPECT_THAT(taps, IsEmpty());
  EXPECT_EQ(Failure("tap Door"), "");
  EXPECT_THAT(taps, ElementsAre("Door"));

  EXPECT_THAT(Failure("tap Veil"), HasSubstr("it is inactive"));
  // The screen ends 180 units from the middle, and Door now begins at 450.
  door.position.x = 500;
  EXPECT_THAT(Failure("tap Door"), HasSubstr("off the screen"));
}

TEST_F(RunnerTest, DragsInCanvasUnitsAndTurnsTheWheel) {
  Node& list = Box("List");
  // Content is 1000 tall in a list of 100, so at -450 its top edge, -450 + 500, meets that of the
  // list at 50.
  Node& content = Box("Content", {0, -450}, &list);
  content.size.y = 1000;
  list.AddComponent<Clip>();
  list.AddComponent<ScrollView>().content = content;
  EXPECT_EQ(Failure("drag List 0 40\nwait 1\nwheel List -1"), "");
  // The drag adds its 40 units, not 40 pixels, and one notch of the wheel adds 90.
  EXPECT_NEAR(content.position.y, -450 + 40 + 90, 0.1);
}

TEST_F(RunnerTest, SeesWhatShows) {
  Node& sign = Node::Create("Sign", &canvas);
  sign.size = {200, 40};
  Text& label = sign.AddComponent<Text>();
  label.text = "No. #1";
  CanvasGroup& group = canvas.AddComponent<CanvasGroup>();
  EXPECT_EQ(Failure("expect shown Sign\nexpect text Sign \"No. #1\"\nexpect fits\nshot a\ndump"), "");
  EXPECT_TRUE(exists(temp / "shots/a.png"));
  // The dump is in pixels from the top left: 200 by 40 units become 400x80, which centred on 720
  // by 1280 start at 160,600. The indent shows that Sign is a child.
  EXPECT_THAT(out.str(), HasSubstr("  Sign [160,600 400x80] \"No. #1\"\n"));
  EXPECT_EQ(Failure("expect hidden Sign"), "s:1: Sign shows");
  EXPECT_EQ(Failure("expect text Sign No."), "s:1: Sign reads \"No. #1\", not \"No.\"");

  // Too wide for Sign, and it ends in a character that the font lacks, so both complaints must
  // come together.
  label.text = std::string(500, 'w') + "\U0001F4E6";
  EXPECT_THAT(Failure("expect fits"), AllOf(HasSubstr("spills out of UI/Sign"), HasSubstr("no glyph")));
  // The text still spills, but what does not show is not held against the scene.
  group.alpha = 0;
  EXPECT_EQ(Failure("expect fits\nexpect hidden Sign\nexpect shown Sign"), "s:3: Sign does not show");
}

TEST_F(RunnerTest, EachPlayingOfASoundCountsOnce) {
  host.speaker.effects = {"ding"};
  EXPECT_EQ(Failure("expect sound ding\nexpect sound ding"), "s:2: ding was not played");
}

TEST_F(RunnerTest, AnErrorLineFailsWhereItWasLoggedUnlessExpected) {
  After(canvas, 1s, [] { LogError("no sprite hat"); });
  After(canvas, 3s, [] { LogError("no sound pop"); });
  EXPECT_EQ(Failure("wait 2\nwait 2\nexpect error sprite"), "s:2: error in the log: no sound pop");
  // The error that failed the last script is still there and satisfies one expectation, not two.
  EXPECT_EQ(Failure("expect error pop\nexpect error pop"), "s:2: no error holds \"pop\"");
  TakeErrors();
}

TEST_F(RunnerTest, IncludesFilesBesideTheScript) {
  WriteFileAtomically(temp / "gold.steps", "pref Gold 3\npref Name \"3\"\n");
  // The dot makes the path differ in spelling from the first include, and the loop must be noticed
  // all the same.
  WriteFileAtomically(temp / "loop.steps", "\ninclude ./loop.steps\n");
  // A preference stored as text and one stored as a number are expected in the same way.
  EXPECT_EQ(Failure("include gold.steps\nexpect pref Gold 3\nexpect pref Name 3", temp / "s"), "");
  EXPECT_THAT(Failure("expect pref Gold 4"), HasSubstr("Gold is \"3\", not \"4\""));
  EXPECT_THAT(Failure("include loop.steps", temp / "s"),
              AllOf(HasSubstr("loop.steps:2: "), HasSubstr("itself")));
}

TEST_F(RunnerTest, ASlipInALineFailsBeforeAnythingIsDone) {
  Knob("Door");
  const std::pair<std::string, std::string> cases[] = {
      {"tapp Door", "unknown command \"tapp\""},
      {"tap", "an argument is missing"},
      {"tap Door twice", "\"twice\" is too much for this command"},
      {"tap \"Door", "a quote is not closed"},
      {"wait 1s", "\"1s\" is not a number"},
      {"mission 27", "27 is not a whole number from 1 to 26"},
      {"key f13", "unknown key \"f13\""},
      {"expect no luck", "unknown expectation \"no luck\""}};
  for (const auto& [line, reason] : cases) EXPECT_EQ(Failure(line), "s:1: " + reason);
  // The line "tap Door twice" names a node that could be tapped, so an empty list shows that the
  // whole line is checked first.
  EXPECT_THAT(taps, IsEmpty());
}

}  // namespace
}  // namespace playtest
