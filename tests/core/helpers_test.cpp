/*
 * Tests the small helpers for text, scene nodes, colours and collections. The conversions and
 * splits run from tables without an app, while the node cases share a tree of four nodes in which
 * two have the same name at different depths. That tree is what tells the search orders apart.
 * Errors that a helper logs are part of its expected result.
 */
#include <ranges>
#include <set>

#include "core/collections/collection_helpers.h"
#include "core/scene/colors.h"
#include "core/scene/placement.h"
#include "core/scene/search.h"
#include "core/text/conversions.h"
#include "core/text/utf8.h"
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace Zelvik::SceneExtensions {
namespace {

using testing::ElementsAre;

TEST(ConversionsTest, TextsBecomeNumbersOrTheDefault) {
  // The columns are the text and the results of ToInt, ToLong and ToFloat, where -1 is the default
  // passed in. ToInt cuts the fraction of "12.5" but ToLong refuses it, and 3000000000 is too
  // large for an int. ToFloat also takes thousands separators, parentheses or a trailing minus for
  // negative numbers, and refuses what exceeds a float.
  const std::tuple<const char*, int, std::int64_t, float> cases[] = {
      {"", -1, -1, -1},        {" +7\t", 7, 7, 7},           {"12.5", 12, -1, 12.5f},
      {"5.", 5, -1, 5},        {".5", -1, -1, 0.5f},         {"1.2.3", -1, -1, -1},
      {"-8", -8, -8, -8},      {"+-8", -1, -1, -1},          {"3000000000", -1, 3000000000, 3e9f},
      {"12px", -1, -1, -1},    {"1,234.5", -1, -1, 1234.5f}, {"(¤2)", -1, -1, -2},
      {"2e3-", -1, -1, -2000}, {"1e99", -1, -1, -1},         {"nan", -1, -1, -1},
  };
  for (const auto& [text, asInt, asLong, asFloat] : cases) {
    EXPECT_EQ(ToInt(text, -1), asInt) << text;
    EXPECT_EQ(ToLong(text, -1), asLong) << text;
    EXPECT_EQ(ToFloat(text, -1), asFloat) << text;
  }
}

TEST(ConversionsTest, FormatsAndSplits) {
  // Durations show two neighbouring units and drop the rest: 3700 s is 1 hour and 1 minute,
  // without the last 40 s. Minutes do not roll over into hours, so 6000 s is "100:00". A text
  // without the separator has no suffix and gives "".
  const std::pair<std::string, const char*> cases[] = {
      {_ToDayHourMin(86400), "1天0时"},   {_ToDayHourMin(3700), "1时1分"},
      {_ToDayHourMin(60), "1分0秒"},      {_ToDayHourMin(-90), "-90秒"},
      {_ToMinSecond(65), "01:05"},        {_ToMinSecond(6000), "100:00"},
      {_ToStringN0(-123456), "-123,456"}, {GetLastSuffix("dir/sub/file.zip", "/"), "file.zip"},
      {GetLastSuffix("dir/", "/"), ""},   {GetLastSuffix("file", "/"), ""},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
  // The text starts and ends with a match, which leaves an empty piece at either end.
  EXPECT_THAT(Split_Regex("1a22b333", "[0-9]+"), ElementsAre("", "a", "b", ""));
  // As the standard's view splits.
  for (const std::string_view text : {"", "/", "a", "a//b", "/a/", "a.b/c"}) {
    // An empty text gives no pieces at all, whereas "/" gives two empty ones.
    std::vector<std::string_view> viewed;
    for (const auto piece : text | std::views::split('/')) viewed.emplace_back(piece.begin(), piece.end());
    EXPECT_EQ(SplitAt(text, '/'), viewed) << text;
  }
}

TEST(ConversionsTest, TellsUtf8FromOtherBytes) {
  // The valid cases reach up to U+10FFFF. The others are a lone Latin-1 byte, a sequence cut
  // short, an overlong slash, a surrogate, a value past U+10FFFF and a stray continuation byte.
  const std::pair<std::string, bool> cases[] = {
      {"", true},
      {std::string(1, '\0'), true},
      {"é文\xf4\x8f\xbf\xbf", true},
      {"caf\xe9", false},
      {"\xe6\x96", false},
      {"\xc0\xaf", false},
      {"\xed\xa0\x80", false},
      {"\xf4\x90\x80\x80", false},
      {"\x80", false},
  };
  for (const auto& [bytes, valid] : cases) EXPECT_EQ(Zelvik::IsUtf8(bytes), valid) << bytes;
}

class HelpersTest : public AppTest {
 protected:
  // First comes before the shallow Twin among the root's children, so a depth-first search meets
  // the deep Twin first and a breadth-first one the shallow Twin.
  Node& root = Node::Create("Root");
  Node& first = Node::Create("First", &root);
  Node& deep = Node::Create("Twin", &first);
  Node& shallow = Node::Create("Twin", &root);
};

TEST_F(HelpersTest, BreadthFindsTheShallowMatchAndDepthTheEarlyOne) {
  deep.tag = shallow.tag = "marked";
  first.SetActive(false);
  EXPECT_EQ(FindChild_ByName(root, "Twin"), &shallow);
  EXPECT_EQ(FindChild_ByTag(root, "marked"), &shallow);
  EXPECT_EQ(FindChildGameObjectByName(root, "Twin"), &deep);
  // FindChild_ByName counts the starting node itself as a match; GetChildByName does not.
  EXPECT_EQ(FindChild_ByName(root, "Root"), &root);
  EXPECT_EQ(GetChildByName(root, "Root"), nullptr);
  EXPECT_EQ(GetChildByName(first, "Twin", true, false), nullptr);
  EXPECT_EQ(FindChild_ByName(root, "twin"), nullptr);
}

TEST_F(HelpersTest, ComponentSearchesKeepTheirOrdersAndSayWhatIsMissing) {
  Image* top = &root.AddComponent<Image>();
  Image* below = &deep.AddComponent<Image>();
  first.SetActive(false);
  // The first flag puts children before their parents, and the second includes inactive nodes,
  // here the Image below First.
  EXPECT_THAT(FindComponentsInChildren<Image>(root, true, true), ElementsAre(below, top));
  EXPECT_THAT(FindComponentsInChildren<Image>(root, false, true), ElementsAre(top, below));
  EXPECT_THAT(FindComponentsInChildren<Image>(root, true, false), ElementsAre(top));
  EXPECT_EQ(GetComponentsInParent<Image>(&first), top);
  EXPECT_EQ(FindComponent<Image>(root, "First/Twin"), below);

  EXPECT_EQ(FindComponent<Image>(root, "Nobody", false), nullptr);
  EXPECT_EQ(FindComponent_BFS<Image>(root, "Nobody"), nullptr);
  // The search stops at the shallow Twin, which has no Image, and does not go on to the deep one
  // that has.
  EXPECT_EQ(FindComponent_BFS<Image>(root, "Twin"), nullptr);
  EXPECT_EQ(FindComponent_DFS<Image>(root, "Nobody"), nullptr);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Component is null, type = Image", "cann't find child transform Nobody in Root"));
}

TEST_F(HelpersTest, ShowsAndRemovesNodesAndToleratesAbsentOnes) {
  const Ref<Image> image = deep.AddComponent<Image>();
  first.SetActive(false);
  EXPECT_FALSE(SetActiveTry(image, false)->node().active());
  SetActive(image, true);
  EXPECT_TRUE(deep.active());

  // Removing First destroys the deep Twin below it as well, which empties the reference to its
  // Image.
  RemoveAllChild(root, &shallow, true);
  EXPECT_THAT(root.children(), ElementsAre(testing::Pointer(&shallow)));
  EXPECT_FALSE(SetActiveTry(image, true));
}

TEST_F(HelpersTest, PositionSettersChangeOneCoordinateInTheirOwnSpace) {
  Node& parent = Node::Create("Parent");
  parent.position = {100, 50};
  parent.scale = {2, 2};
  Node& child = Node::Create("Child", &parent);
  SetLocalPositionY(child, 10);
  // World 140 is local (140 - 100) / 2 = 20. Later, local -5 is world 100 - 5 * 2 = 90.
  SetPositionX(child, 140);
  EXPECT_EQ(child.LocalPosition(), (Vec2{20, 10}));
  SetPositionY(child, 0);
  SetLocalPositionX(child, -5);
  EXPECT_EQ(child.WorldPosition(), (Vec2{90, 0}));
}

TEST_F(HelpersTest, AnAnimationCanRestOnItsLastFrame) {
  // The root is off while the clip is added, so the animator becomes active with its clip in
  // place.
  root.SetActive(false);
  auto& animator = deep.AddComponent<Animator>();
  animator.clips.emplace_back().tracks.emplace_back().x = {0, 40};
  root.SetActive(true);
  PlayLastFrame(&animator);
  Frames(2);
  EXPECT_EQ(deep.position.x, 40);
  EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(HelpersTest, Colours) {
  // Short forms double each digit: f, 8, 0, 3 become ff, 88, 00, 33, which is 255, 136, 0, 51.
  EXPECT_EQ(ToColorHex("#f803"), Z_SDK::Tools::GetColor255(255, 136, 0, 51));
  EXPECT_EQ(ToColorHex("#ff8000"), (Color{1, 0.5019608f, 0, 1}));
  EXPECT_EQ(ToColorHex("teal!"), kWhite);

  Image& image = root.AddComponent<Image>();
  const Color light = SetRandomColor(image);
  // A random colour stays light: its smallest channel is 200 of 255 and its largest is full.
  EXPECT_EQ(std::minmax({light.r, light.g, light.b}), std::pair(200 / 255.f, 1.f));
  SetAlpha(image, -5);
  EXPECT_EQ(image.color, light.WithAlpha(0));
}

TEST_F(HelpersTest, Collections) {
  // On a clash the first map's value wins.
  EXPECT_EQ(Merge(TextMap{{"a", "1"}}, TextMap{{"b", "3"}, {"a", "2"}}), (TextMap{{"a", "1"}, {"b", "3"}}));

  const std::vector<int> sorted = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<int> shuffled = sorted;
  RandomSortList(shuffled);
  EXPECT_NE(shuffled, sorted);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(sorted));

  const std::vector<std::string> range = {"5000000001", "5000000003"};
  std::set<std::int64_t> drawn;
  // The bounds are too large for 32 bits, and both ends can be drawn.
  for (int i = 0; i < 100; ++i) drawn.insert(ToRandomValue(range));
  EXPECT_THAT(drawn, ElementsAre(5000000001, 5000000002, 5000000003));
  EXPECT_EQ(ToRandomValue(std::vector<std::int64_t>{1}), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre("===数组长度不够或者为空"));
}

}  // namespace
}  // namespace Zelvik::SceneExtensions
