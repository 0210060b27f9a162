/*
 * Checks how labels break, shrink, align, colour and draw their text, using the fonts of the
 * shipped folder. A test sets the text and the node's size, then either asks the label for its
 * lines, carets and fit or measures the pixels it leaves on a headless screen. Comparing the two
 * ties the layout to what is drawn. Paint lists are used where the question is whether a frame or
 * texture changed, and the last test covers tagged strings without a label.
 */
#include "engine/ui/text.h"

#include <set>

#include "engine/assets/asset_types.h"
#include "engine/ui/canvas.h"
#include "engine/ui/outline.h"
#include "engine/ui/rich_text.h"
#include "host/headless/screenshot.h"
#include "support/app_test.h"
#include "support/pictures.h"
#include "support/text_lines.h"

namespace engine {
namespace {

using Strings = std::vector<std::string>;

class TextTest : public AppTest {
 protected:
  TextTest() : AppTest(ShippedFolder()) {
    host.screenSize = {640, 200};
    node = Node::Create("Label", &Node::Create("Canvas").AddComponent<Canvas>().node());
    node->size = {300, 100};
    label = node->AddComponent<Text>();
    label->fontSize = 20;
  }

  Strings Lines() const { return ShownLines(*label); }

  /// The box around the pixels that show as one of these letters of a sketch, in the node's space.
  static Rect Ink(std::string_view letters = "w?") {
    // A cell size of 1 gives one letter per pixel. The "?" among the default letters takes in the
    // blended edges of white glyphs.
    const Strings rows = Sketch(host::Screenshot(), 1);
    // The box starts inside out, so it stays empty if no pixel matches; some tests rely on that.
    Rect box{{1e9, 1e9}, {-1e9, -1e9}};
    for (std::size_t row = 0; row < rows.size(); ++row) {
      const std::size_t first = rows[row].find_first_of(letters), last = rows[row].find_last_of(letters);
      if (first == std::string::npos) continue;
      // Pixel 320 of row 100 is the origin, which fits only a screen of 640 by 200 with the node
      // in its middle. The float constants also keep the unsigned column and row from wrapping
      // below zero.
      const float y = 100.0f - row;
      // Rows run downwards, so each match lowers the bottom edge while the top one stays from the
      // first. The right edge uses 319 because it lies one unit past the last column.
      box = {{std::min(box.min.x, first - 320.0f), y - 1},
             {std::max(box.max.x, last - 319.0f), std::max(box.max.y, y)}};
    }
    return box;
  }

  Ref<Node> node;
  Ref<Text> label;
};

TEST_F(TextTest, BreaksLinesAsEachLanguageDoes) {
  node->size = {84, 400};  // four ideographs
  // With no smaller size to fall back on, the text has to break instead of shrinking.
  label->minFontSize = label->fontSize;
  // Joined together, the pieces are the text, so spaces and newlines stay at the end of their
  // line. Four ideographs would fit, yet 请把包 ends after three: the full stop may not start a line
  // and takes 裹 along. An opening bracket may not end one, and ー may not start one. Zeros without
  // a place to break are split where the room ends.
  const Strings cases[] = {{"Ring the ", "bell\n", "\n", "twice"},
                           {"well-", "known"},
                           {"请把包裹", "送到门口"},
                           {"请把包", "裹。快走"},
                           {"请把包", "「裹」"},
                           {"これは", "チーズ"},
                           {"그는 ", "배달하고 ", "갔다"},
                           {"Ah ", "mince !"},
                           {"0000000", "000"}};
  for (const Strings& lines : cases) {
    label->text.clear();
    for (const std::string& line : lines) label->text += line;
    EXPECT_EQ(Lines(), lines);
  }
}

TEST_F(TextTest, LeavesNoLastLineAloneAndNoMarkOnTheWrongSideOfABreak) {
  label->minFontSize = label->fontSize;
  struct Case {
    float width;  ///< in ideographs
    Strings lines;
  };
  // The first text has 17 characters for 15 places. Filling the first line would leave い。 on the
  // last, so the break comes earlier and makes it 13 and 4. In the narrowest case the full stop
  // stays with its ideograph although there is room for one only.
  const Case cases[] = {
      {15, {"板が一枚、穴が一つ。ちょう", "どいい。"}},
      {15, {"先打伞，水量每降三分之一就", "喂一瓶。"}},
      {8, {"양산 먼저, ", "게이지가 3분의 1 ", "줄 때마다 ", "물 한 병."}},
      {5, {"Sunny ", "Side Up"}},
      {2.2, {"Ein ", "Bret", "t, ein ", "Loch."}},
      {1, {"瓶。"}},
  };
  for (const Case& test : cases) {
    node->size.x = test.width * label->fontSize + 4;
    label->text.clear();
    for (const std::string& line : test.lines) label->text += line;
    EXPECT_EQ(Lines(), test.lines) << test.width;
  }
}

TEST_F(TextTest, ShrinksRatherThanBreakAWordAndTellsWhenItSpills) {
  label->text = "Zustellversuch";
  node->size = {100, 100};
  // The word is wider than 100 at size 20, so it shrinks to one line that nearly fills the width.
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(label->Fits());
  EXPECT_THAT(Ink().Size().x, testing::AllOf(testing::Gt(88), testing::Le(101)));
  node->size = {50, 100};
  // At 50 wide shrinking is no longer enough and the word is split, which still counts as fitting
  // while the height holds the lines.
  EXPECT_GT(Lines().size(), 1u);
  EXPECT_TRUE(label->Fits());
  node->size = {50, 20};
  EXPECT_FALSE(label->Fits());
  node->size = {50, 100};
  label->wrap = false;
  // Without wrapping the word keeps to one line, which is too wide for 50.
  EXPECT_FALSE(label->Fits());
}

TEST_F(TextTest, EveryLanguageIsDrawnAsWideAsItMeasures) {
  label->fontSize = 23;
  for (const char* text :
       {"The parcel fits under the doormat, officially", "请把包裹送到门口再按铃", "荷物をドアの前に置いてね",
        "Посылка ждёт у двери, ёж", "Où est passé le cœur à Noël", "Größere Pakete überall",
        "소포를 문 앞에 놓아 주세요"}) {
    label->text = text;
    node->size = {label->PreferredWidth(), 100};
    // The height is asked for after the width is set, because lines wrap at the node's width.
    node->size.y = label->PreferredHeight();
    EXPECT_EQ(Lines().size(), 1u) << text;
    EXPECT_EQ(label->MissingGlyphs(), "");
    EXPECT_NEAR(Ink().min.x, -node->size.x / 2, 3) << text;
    EXPECT_NEAR(Ink().max.x, node->size.x / 2, 3) << text;
    EXPECT_NEAR(Ink().Center().y, 0, 3) << text;
  }
  label->text = "a\t\U0001F4E6\n";
  // A tab and a newline have no picture to draw and are not reported; the parcel sign is missing
  // from the fonts and is.
  EXPECT_EQ(label->MissingGlyphs(), "\U0001F4E6");
}

TEST_F(TextTest, AlignsTextAndCaret) {
  label->align = Text::Align::Left;
  label->verticalAlign = Text::VerticalAlign::Top;
  EXPECT_EQ(label->CaretAt(0).max, (Vec2{-150, 50}));
  label->text = "国 \n";
  EXPECT_NEAR(Ink().min.x, -149, 2);
  EXPECT_NEAR(Ink().max.y, 47, 3);
  // Carets are placed by byte offset. 国 takes three bytes, so offset 3 is one ideograph of 20
  // units after -150, offset 4 comes after the space and offset 5 after the newline.
  EXPECT_NEAR(label->CaretAt(3).min.x, -130, 0.1);
  EXPECT_GT(label->CaretAt(4).min.x, -128);
  // The caret of the second line begins where that of the first ends, with no gap between them.
  EXPECT_EQ(label->CaretAt(5).max, label->CaretAt(0).min);

  label->text = "国";
  label->align = Text::Align::Right;
  label->verticalAlign = Text::VerticalAlign::Bottom;
  EXPECT_NEAR(Ink().max.x, 149, 2);
  EXPECT_NEAR(Ink().min.y, -47, 3);
}

TEST_F(TextTest, ColoursTaggedPartsAndOutlinesAll) {
  label->fontSize = 60;
  label->text = "H<color=#ff0000>H<color=#0f0>H</color></color>";
  EXPECT_LT(Ink("w").max.x, Ink("r").min.x);
  EXPECT_LT(Ink("r").max.x, Ink("g").min.x);
  // Measured before the outline is added, so that the blue can be compared with the bare letters.
  const Rect letters = Ink("wrg");
  Outline& outline = node->AddComponent<Outline>();
  outline.color = {0, 0, 1, 1};
  outline.width = 4;
  EXPECT_NEAR(Ink("b").min.x, letters.min.x - 4, 1);
  EXPECT_NEAR(Ink("b").max.y, letters.max.y + 4, 1);
  label->richText = false;
  // The tags now show as ordinary characters and colour nothing.
  EXPECT_TRUE(Ink("rg").IsEmpty());
}

TEST_F(TextTest, AFrameDiffersExactlyWhenTheTextDoes) {
  label->text = "0";
  for (char digit = '1'; digit <= '9'; ++digit) {
    const DrawList before = app->Paint();
    // An unchanged label must give an equal list, or the inequality below would prove nothing.
    EXPECT_TRUE(app->Paint() == before);
    label->text = digit;
    EXPECT_FALSE(app->Paint() == before);
  }
}

TEST_F(TextTest, IsRarelyRedrawnWhileItGrowsAndSharpOnceItRests) {
  label->text = "Delivered";
  std::set<std::uint64_t> textures;
  for (int frame = 1; frame <= 60; ++frame) {
    // The scale grows from 0.031 to 1.86. Between redraws the existing texture is merely
    // stretched, and the count of serials shows how many were made.
    node->scale = Vec2{1, 1} * (frame * 0.031f);
    textures.insert(app->Paint().at(0).texture.get()->serial());
  }
  EXPECT_LE(textures.size(), 4u);
  // The scale is the same as in the last frame, so the label now counts as resting: its corner
  // lies on a whole pixel and one texel covers one pixel.
  const Quad quad = app->Paint().at(0);
  const Vec2 corner = quad.corners[0].position;
  EXPECT_EQ(corner, (Vec2{std::round(corner.x), std::round(corner.y)}));
  EXPECT_EQ(quad.corners[1].position.x - corner.x, quad.texture.get()->Decode().width);
}

TEST_F(TextTest, ADamagedFontIsReportedOnce) {
  label->text = "Hello";
  label->font = std::make_shared<Font>(Font{"Broken", "not a font"});
  EXPECT_TRUE(Ink().IsEmpty());
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Broken")));
}

TEST(RichTextTest, CountsAndCutsWhatShows) {
  const std::string text = "é<color=#f00>门<color=#00ff00>b</color></color>c";
  // Characters count, not bytes, and tags count as nothing: é, 门, b and c.
  EXPECT_EQ(VisibleLength(text), 4);
  EXPECT_EQ(VisiblePrefix(text, 0), "");
  // The cut comes before the tag opens, so no empty pair of tags is left. With three characters
  // the tags still open are closed, and a count past the end gives the whole text.
  EXPECT_EQ(VisiblePrefix(text, 1), "é");
  EXPECT_EQ(VisiblePrefix(text, 3), "é<color=#f00>门<color=#00ff00>b</color></color>");
  EXPECT_EQ(VisiblePrefix(text, 9), text);
  // An unfinished or unknown tag, or a closing one without its opening, is text and counts in
  // full. In broken UTF-8 each stray byte counts as one, so both length and byte count are 2.
  for (const std::string literal : {"<color=#f00", "<color=no>", "</color>", "a<b", "\xE9\x97", "\x80\xFF"}) {
    EXPECT_EQ(VisibleLength(literal), std::ssize(literal)) << literal;
  }
}

}  // namespace
}  // namespace engine
