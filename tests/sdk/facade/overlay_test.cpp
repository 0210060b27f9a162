/*
 * Checks the layer that lies over the game: toasts, the loading spinner, pop-ups and the mask. The
 * fixture places a button beneath it and counts its clicks, so TapReachesGame finds out with a
 * real tap whether the layer lets input through. The layer's root comes into being through
 * CreateRootTransform or the first pop-up or spinner, and it is switched off when its last child
 * is removed. Many tests therefore create it first and look at root() afterwards.
 */
#include "sdk/overlay/overlay.h"

#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "sdk/overlay/authentication_pop_base.h"
#include "sdk/overlay/pop_exit_account_tip.h"
#include "sdk/overlay/screen_adapt_ctrl.h"
#include "sdk/overlay/zv_floating_toast.h"
#include "sdk/overlay/zv_loading.h"
#include "support/sdk_test.h"

namespace {

using namespace Z_SDK;
using namespace Z_SDK::Authentication_Flow;
using namespace testing;

class Overlay : public SdkTest {
 protected:
  Overlay() {
    Node& game = Node::Create("Game");
    game.AddComponent<Canvas>();
    // The image gives a tap something to hit, and the button on the same node turns the hit into a
    // count.
    game.AddComponent<Image>().hitTarget = true;
    game.AddComponent<Button>().onClick.AddListener([this] { ++gameTaps; });
  }

  bool TapReachesGame() {
    // Frames run first, so that the tap meets the layer after changes made just before it.
    Frames();
    const int before = gameTaps;
    Tap(Vec2{20, 20});
    return gameTaps > before;
  }
  static bool IsMaskShown() { return root()->maskBg->IsLive(); }

  int gameTaps = 0;
};

TEST_F(Overlay, AToastTakesTheMaskAwayButThePopUpStillBlocksTheGame) {
  // A toast does not create the root. Asked for too early it is lost, and "too early" is missing
  // from the toasts checked further down.
  ShowMsg("too early");
  EXPECT_FALSE(isInit());

  Pop_ExitAccountTip::Open({});
  EXPECT_TRUE(IsMaskShown());
  ShowMsg("hello");
  EXPECT_THAT(Toasts(), ElementsAre("hello"));
  // Mask and blocking are separate matters. The toast takes the mask away for good, yet the open
  // pop-up keeps taps from the game until Cancel closes it.
  EXPECT_FALSE(IsMaskShown());
  EXPECT_FALSE(TapReachesGame());

  Wait(3s);
  EXPECT_THAT(Toasts(), IsEmpty());
  EXPECT_FALSE(IsMaskShown());
  EXPECT_FALSE(TapReachesGame());

  Tap(Scene::Find("Cancel"));
  EXPECT_FALSE(root()->m_root->active());
  EXPECT_TRUE(TapReachesGame());
}

TEST_F(Overlay, AToastBlocksNothingStaysOnTheScreenAndEndsInAPause) {
  CreateRootTransform();
  EXPECT_TRUE(TapReachesGame());
  // With the time scale at 0 the toast must still end after three seconds, so its life may not
  // hang on scaled time.
  Time::SetScale(0);
  ShowMsg("A message that is a good deal too long to fit on one line of the screen, and so must wrap.");
  EXPECT_TRUE(TapReachesGame());

  const ZVFloatingToast& toast = *Scene::FindComponent<ZVFloatingToast>();
  EXPECT_LT(toast.m_FloatingTrans->WorldBounds().Size().x, host.screenSize.x);
  // More than three font sizes in height shows that the text wrapped, while the width stays below
  // that of the screen.
  EXPECT_GT(toast.m_FloatingTrans->size.y, 3 * toast.m_FloatingText->fontSize);
  Wait(3s);
  EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(Overlay, ToastsInARowStandApartAndTheOnesThatFindNoRoomWait) {
  CreateRootTransform();
  const auto shown = [] {
    std::vector<Rect> plates;
    for (const ZVFloatingToast* toast : Scene::Current().root().GetComponentsInChildren<ZVFloatingToast>()) {
      // A toast that waits for room exists already but is not active, so it is left out of the
      // plates.
      if (toast->m_FloatingTrans->IsActiveInHierarchy())
        plates.push_back(toast->m_FloatingTrans->WorldBounds());
    }
    return plates;
  };
  const auto standApart = [&](std::size_t count) {
    const std::vector<Rect> plates = shown();
    EXPECT_EQ(plates.size(), count);
    for (std::size_t i = 0; i < plates.size(); ++i) {
      EXPECT_GE(plates[i].min.y, 0) << i;
      // Each plate has to end below the start of all earlier ones, so the column runs towards
      // lower y, and it may not pass 0.
      for (std::size_t j = 0; j < i; ++j) EXPECT_LT(plates[i].max.y, plates[j].min.y) << j << " over " << i;
    }
  };
  for (const char* message : {"反馈内容不能为空", "须同意才能进入游戏",
                              "A message that is a good deal too long to fit on "
                              "one line of the screen, and so must wrap.",
                              "反馈发送成功", "注销成功", "反馈发送失败"}) {
    ShowMsg(message);
    Wait(0.2s);
  }
  // Six messages were sent: four plates fit and two wait. Toasts() counts the waiting ones as
  // well, hence 6 against 4.
  standApart(4);
  EXPECT_EQ(Toasts().size(), 6u);
  Wait(2s);  // the first column has just gone
  standApart(2);
  EXPECT_THAT(Toasts(), ElementsAre("注销成功", "反馈发送失败"));
  Wait(2.4s);
  EXPECT_THAT(Toasts(), IsEmpty());
}

TEST_F(Overlay, ThereIsOneLoadingSpinnerWithTheLatestMessage) {
  ZVLoading::Hide();
  ZVLoading::Show("first");
  ZVLoading::Show("second");
  EXPECT_FALSE(TapReachesGame());
  EXPECT_THAT(root()->m_Content->children(), SizeIs(1));
  EXPECT_EQ(GetChildByName("ZVLoading")->GetComponent<ZVLoading>()->m_Text->text, "second");

  // The spinner shown right after a Hide must survive the removal of the old one, and the two may
  // not end up side by side.
  ZVLoading::Hide();
  ZVLoading::Show("in the same frame");
  Frames();
  EXPECT_THAT(root()->m_Content->children(), SizeIs(1));
  // The second Hide has nothing to remove and must leave things as they are.
  ZVLoading::Hide();
  ZVLoading::Hide();
  EXPECT_TRUE(TapReachesGame());
}

TEST_F(Overlay, ConfirmingTheCancellationToastsClosesAndCallsBack) {
  int exits = 0;
  Pop_ExitAccountTip::Open([&] { ++exits; });
  Frames();
  Tap(Scene::Find("Ok"));
  EXPECT_EQ(exits, 1);
  EXPECT_THAT(Toasts(), ElementsAre("注销成功"));
  EXPECT_EQ(GetChildByName("Pop_ExitAccountTip"), nullptr);
}

TEST_F(Overlay, IgnoresRepeatsAndDestroysEvenAStranger) {
  Node& popUp = Node::Create("PopUp");
  // None of these calls may show the mask: a null child is ignored, and so is the last call,
  // although it passes true, because the pop-up was added before.
  AddChild(nullptr, true);
  AddChild(&popUp, false);
  AddChild(&popUp, true);
  EXPECT_FALSE(IsMaskShown());

  const engine::Ref<Node> stranger = Node::Create("Stranger");
  // A node that was never added is destroyed all the same. The root stays active because the
  // pop-up is still in it, and goes off with that last child.
  RemoveChild(stranger);
  EXPECT_FALSE(stranger.IsAlive());
  EXPECT_TRUE(root()->m_root->active());
  RemoveChild(&popUp);
  EXPECT_FALSE(root()->m_root->active());
}

TEST_F(Overlay, APopUpSpringsToItsOwnScaleEvenInAPause) {
  Time::SetScale(0);
  Node& node = Node::Create("PopUp");
  // A scale other than 1 tells a return to the node's own scale from a reset to 1.
  node.scale = {2, 2};
  auto& popUp = node.AddComponent<AuthenticationPopBase>();
  popUp.m_PopOpenTweenNode = node;
  popUp.ShowAnim();
  Frames(3);
  EXPECT_FLOAT_EQ(node.scale.x, 0.2f);
  Wait(0.4s);
  EXPECT_FLOAT_EQ(node.scale.x, 2);
}

TEST_F(Overlay, FitsTheScreen) {
  // On the phone screens the shorter side becomes 640 units and the longer one follows in
  // proportion: 1080 by 2400 gives 2400 * 640 / 1080 = 1422.2. On the 4:3 screen the longer side
  // becomes 1136 and the shorter 1136 * 768 / 1024 = 852.
  const struct {
    Vec2 screen;
    float canvasWidth, canvasHeight;
    bool isPad, isNotch;
  } cases[] = {{{720, 1280}, 640, 1137.8f, false, false},
               {{1080, 2400}, 640, 1422.2f, false, true},
               {{1280, 720}, 1137.8f, 640, false, false},
               {{1024, 768}, 1136, 852, true, false}};
  for (const auto& c : cases) {
    // Set before Boot, so that each start sees the screen of its own case.
    host.screenSize = c.screen;
    Boot();
    CreateRootTransform();
    Frames(2);
    EXPECT_NEAR(root()->node().size.x, c.canvasWidth, 0.1);
    EXPECT_NEAR(root()->node().size.y, c.canvasHeight, 0.1);
    EXPECT_EQ(ScreenAdaptCtrl::Screen().IsPad, c.isPad);
    EXPECT_EQ(ScreenAdaptCtrl::Screen().IsNotch(), c.isNotch);
  }
}

}  // namespace
