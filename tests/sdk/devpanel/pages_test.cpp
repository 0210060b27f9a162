/*
 * Checks the developer panel by opening it, tapping and typing as a user would, and reading back
 * the names of the items on the current page. Registrars add items to pages named by their root
 * folder, and the tests check order, navigation, input fields, paths that lead nowhere and the
 * column layout. The last test covers the time scale keys and the swipe that creates the manager.
 */
#include "core/platform/channel.h"
#include "engine/scene/scene.h"
#include "sdk/devpanel/dev_gui_renderer.h"
#include "sdk/devpanel/dev_view_maker.h"
#include "sdk/devpanel/develope_manager.h"
#include "support/sdk_test.h"

namespace {

using namespace Zelvik;
using namespace Zelvik::Develope;
using namespace testing;

// Every instance shares the page "A" and adds one button whose letter follows from its index: 1
// gives B, 2 gives C.
template <int kIndex>
struct Letters : DevelopeButtonRegister {
  std::string foldRoot() const override { return "A"; }
  int index() const override { return kIndex; }
  void Init() override { AddDelegateButton(std::string(1, 'A' + kIndex), {}); }
};
// Also a Component, so registering it must not put its button on the page: the D that index 3
// would give is missing from the expected list.
struct InScene : Letters<3>, Component {};

class Pages : public SdkTest {
 protected:
  static std::vector<std::string> Shown() {
    std::vector<std::string> names;
    for (const DevItem& item : DevGUIRenderer::CurrentContainer()->GetContents())
      names.push_back(item->NameID());
    return names;
  }
  /// The item at that place of the first column, on a screen of 720 by 1280.
  void TapRow(int row) {
    Wait(0.5s);  // or two taps would be a double click
    // Rows are 60 layout units apart and a unit is 1.125 pixels. Row 1 lies 185 units or 208.125
    // pixels below the top, so y is 1071.875, counted from the bottom.
    Tap(Vec2{100, 1280 - 1.125f * (125 + 60 * static_cast<float>(row))});
    Frames(2);
  }
  void Type(const std::string& text) {
    host.Post({.kind = InputEvent::Kind::Text, .text = text});
    Frames();
  }
};

TEST_F(Pages, RegistrarsShareAPageInTheOrderOfTheirIndexAndTapsLeadThroughIt) {
  DevGUIRenderer::Register<Letters<2>>();
  DevGUIRenderer::Register<InScene>();
  DevGUIRenderer::Register<Letters<1>>();
  DevelopeManager::Instance().Open();
  EXPECT_THAT(Shown(), ElementsAre("关闭", "A"));
  TapRow(1);
  EXPECT_THAT(Shown(), ElementsAre("返回", "B", "C"));
  TapRow(0);
  EXPECT_THAT(Shown(), ElementsAre("关闭", "A"));
  TapRow(0);
  EXPECT_FALSE(DevGUIRenderer::IsOpen());
}

TEST_F(Pages, AFieldReportsEveryChangeAndACaptionFollowsItsSource) {
  DevelopeManager::Instance().Open();
  Letters<1> registrar;
  std::vector<std::string> typed;
  int presses = 0;
  registrar.AddInput("Name", "x", [&](const std::string& text) { typed.push_back(text); });
  // The caption is a function and is asked again after the press, hence "Pressed 1". Its leading
  // slash is not shown.
  registrar.AddDelegateButton([&] { return "/Pressed " + std::to_string(presses); }, [&] { ++presses; });
  registrar.AddDelegateButtonWithLabel("Note", [] { return "text"; }, {});
  TapRow(1);
  TapRow(1);
  Type("y");
  Type("包");
  TapRow(2);
  // Each change reports the whole text, starting from the initial "x", and a multi-byte character
  // counts as one change.
  EXPECT_THAT(typed, ElementsAre("xy", "xy包"));
  EXPECT_THAT(Shown(), ElementsAre("返回", "Name", "Pressed 1", "Notelabel"));
}

TEST_F(Pages, APathThroughSomethingThatIsNoPageLeavesTheItemWhereItGot) {
  DevGUIRenderer::Init();
  const auto button = [](const char* name) { return std::make_shared<DevButtonDelegate>(name, nullptr); };
  const DevItem plain = button("A");
  // An empty path and a lone slash both mean the root, and adding the same item twice shows it
  // once.
  DevViewMaker::AddContent("", plain);
  DevViewMaker::AddContent("/", plain);
  // "A" is a plain button and cannot hold items, so x stays on the root page and an error is
  // logged.
  DevViewMaker::AddContent("A", button("x"));
  DevViewMaker::AddContent("关闭", button("y"));
  Dev2UITester::StartTest();
  EXPECT_THAT(Shown(), ElementsAre("关闭", "A", "x", "y", "你好"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("不是 IDevGUIContainer 类型"), HasSubstr("没有下级界面")));
  EXPECT_THAT(DevelopeButtonRegister::SplitPath("Tools//Reset"), FieldsAre("Tools", "Reset"));
}

TEST_F(Pages, ItemsFillColumnsAsTheScreenAllows) {
  DevPannel upright("page");
  EXPECT_EQ(upright.ItemRect(14).min, (Vec2{0, 840}));
  // Upright, a column holds 15 items, so item 15 starts the second column at x 210; with a width
  // of 200 it ends at 410.
  EXPECT_EQ(upright.ItemRect(15).max, (Vec2{410, 50}));
  // Zero means no limit: item 20 stays in the first column at 20 * 60 = 1200.
  upright.perColumnShowCount = 0;
  EXPECT_EQ(upright.ItemRect(20).min, (Vec2{0, 1200}));
  host.screenSize = {1280, 720};
  // On the wide screen a column holds 9 items, which puts item 10 in the second row of the second
  // column.
  EXPECT_EQ(DevPannel("page").ItemRect(10).min, (Vec2{210, 60}));
}

TEST_F(Pages, TheCheatsScaleTimeWithinLimitsAndALongSwipeMakesTheManager) {
  struct Cheats : Component {
    void Update() override { DevelopeManager::EditorCheatUpdate(); }
  };
  Boot(R"({"BuildSet": {"channelName": "ZUD"}})");
  Node::Create("Cheats").AddComponent<Cheats>();
  // The scale carries over from case to case. It stops at 100 and at 0.01, and the slash sets it
  // back to 1.
  const std::pair<std::string, float> cases[] = {{".......", 100}, {"m,", 0.05f}, {",,,", 0.01f}, {"/", 1}};
  for (const auto& [keys, scale] : cases) {
    for (const char key : keys) Type({key});
    EXPECT_FLOAT_EQ(Time::Scale(), scale) << keys;
  }
  // A swipe of 800 pixels is too short; the next one, of 900, is long enough.
  Drag({100, 100}, {100, 900});
  EXPECT_EQ(Scene::FindComponent<DevelopeManager>(), nullptr);
  Drag({100, 100}, {100, 1000});
  EXPECT_NE(Scene::FindComponent<DevelopeManager>(), nullptr);
}

}  // namespace
