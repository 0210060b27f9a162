/*
 * Drives a text field through posted input events and checks its text, caret, focus and callbacks.
 * The helpers post events to the host and then run frames, so the input has been handled before an
 * expectation reads the field. Listeners append to one shared list, which therefore proves both
 * what was reported and in which order.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;
using testing::ElementsAre;

class InputFieldTest : public AppTest {
 protected:
  InputFieldTest() : AppTest(ShippedFolder()) {
    canvas.AddComponent<Canvas>();
    Node& box = Box("Field", canvas);
    // The box stays inactive until label, hint and listener are set, so the field first goes live
    // with all of them in place.
    box.SetActive(false);
    box.AddComponent<Image>().hitTarget = true;
    field = box.AddComponent<InputField>();
    field->label = Box("Label", box).AddComponent<Text>();
    field->label->align = Text::Align::Left;
    field->placeholder = Box("Hint", box).AddComponent<Text>();
    field->onEndEdit.AddListener([this] { heard.push_back("end " + field->text()); });
    box.SetActive(true);
  }

  static Node& Box(std::string name, Node& parent) {
    Node& node = Node::Create(std::move(name), &parent);
    node.size = {300, 60};
    return node;
  }

  void Type(std::string text, Kind kind = Kind::Text) {
    host.Post({.kind = kind, .text = std::move(text)});
    Frames();
  }

  void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) host.Post({.kind = Kind::KeyDown, .key = key});
    Frames();
  }

  std::vector<std::string> heard;
  Node& canvas = Node::Create("Canvas");
  Ref<InputField> field;
};

TEST_F(InputFieldTest, EditsWholeCharactersOnlyWhileFocused) {
  Type("lost");
  EXPECT_TRUE(field->placeholder->IsLive());
  Tap(field);
  // The line break is dropped because multiLine is off, which leaves a张éz. Left and Backspace
  // remove é, Backspace at Home does nothing, Delete takes a, and Right steps over 张, so 三 lands
  // before z.
  Type("a张é\nz");
  Press({Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete, Key::Right});
  Type("三");
  Press({Key::End, Key::Delete, Key::Enter});
  Type("lost");
  EXPECT_THAT(heard, ElementsAre("end 张三z"));
  EXPECT_FALSE(field->placeholder->IsLive());
}

TEST_F(InputFieldTest, CountsTheLimitInCharactersAndReportsOnlyChanges) {
  field->characterLimit = 4;
  field->multiLine = true;
  field->onValueChanged.AddListener([this] { heard.push_back(field->text()); });
  Tap(field);
  Type("张");
  Press({Key::Enter});
  // Two of the four characters are used by now, so only 三李 fits. The x after it changes nothing
  // and must not be reported.
  Type("三李四");
  Type("x");
  EXPECT_THAT(heard, ElementsAre("张", "张\n", "张\n三李"));
}

TEST_F(InputFieldTest, ShowsACompositionWithoutTakingItOrItsKeys) {
  Tap(field);
  Type("a");
  Type("zh", Kind::Composition);
  // During a composition these keys must neither delete the a nor end the edit.
  Press({Key::Backspace, Key::Enter});
  EXPECT_EQ(field->label->text, "azh");
  EXPECT_EQ(field->text(), "a");
  Type("张");
  EXPECT_EQ(field->label->text, "a张");
  EXPECT_TRUE(field->IsFocused());
}

TEST_F(InputFieldTest, EndsTheEditBeforeAButtonActsEvenWithinOneFrame) {
  Node& send = Box("Send", canvas);
  send.position.y = -200;
  send.AddComponent<Image>().hitTarget = true;
  send.AddComponent<Button>().onClick.AddListener([this] { heard.push_back("send"); });
  Tap(field);
  // The text and both pointer events are queued before any frame runs, so the field must take its
  // text and end the edit before the button's click.
  host.Post({.kind = Kind::Text, .text = "hi"});
  for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) host.Post({kind, send.WorldPosition()});
  Frames();
  EXPECT_THAT(heard, ElementsAre("end hi", "send"));
}

TEST_F(InputFieldTest, PutsTheCaretAtTheTapAndKeepsItInSight) {
  field->SetText("world");
  // A tap at 0.1% of the width puts the caret before the w.
  Tap(field->node().WorldBounds().At({0.001f, 0.5f}));
  Type("hello ");
  EXPECT_EQ(field->text(), "hello world");

  // This text is far wider than the box, so the caret must end up at its right edge.
  Type(std::string(200, 'w'));
  const Node& caret = *field->node().FindDescendant("Caret");
  EXPECT_TRUE(caret.active());
  EXPECT_NEAR(caret.WorldPosition().x, field->node().WorldBounds().max.x, 1);
}

}  // namespace
}  // namespace engine
