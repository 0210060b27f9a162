/*
 * Runs small scene components, such as flip books, picture changers and a log console, and checks
 * what they show at chosen moments. Most tests make the component on an inactive node, set its
 * fields, activate it and then let time or frames pass. The waits are placed between two changes,
 * so that a picture is looked at while it stands still. Cues need a mission and use the InMission
 * fixture instead.
 */
#include <thread>

#include "engine/assets/sprite.h"
#include "game/framework/in_mission.h"
#include "game/widgets/component_cursor_move.h"
#include "game/widgets/cues.h"
#include "game/widgets/exchange_image.h"
#include "game/widgets/log_to_screen.h"
#include "game/widgets/move_bg.h"
#include "game/widgets/mulit_complete.h"
#include "game/widgets/play_frame_by_sprites.h"

namespace Brisel1 {
namespace {

using testing::ElementsAre;

class Widgets : public AppTest {
 protected:
  Widgets() : AppTest(ShippedFolder()) {}

  /// On an inactive node, so that its fields can be set first.
  template <class T>
  static T& Make() {
    Node& node = Node::Create("Widget");
    node.SetActive(false);
    return node.AddComponent<T>();
  }

  /// The first is active, the others are not.
  static std::vector<Ref<Node>> Pictures(int count) {
    std::vector<Ref<Node>> nodes;
    for (int i = 0; i < count; ++i) nodes.emplace_back(Node::Create("Picture"))->SetActive(i == 0);
    return nodes;
  }

  // Turns the nodes into one mark each, x for active and - for inactive, so the second of three
  // pictures reads "-x-".
  static std::string Showing(const std::vector<Ref<Node>>& nodes) {
    std::string marks;
    for (const Ref<Node>& node : nodes) marks += node->active() ? 'x' : '-';
    return marks;
  }
};

TEST_F(Widgets, AFlipBookPlaysItsPassesOrTurnsAndThenEnds) {
  const std::vector<SpritePtr> frames{std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                                      std::make_shared<Sprite>()};
  using enum PlayFrameType;
  for (const auto& [type, expected] : {std::pair{Forward, "012012"}, std::pair{PingPong, "01210"}}) {
    auto& book = Make<PlayFrameBySprites>();
    const Image& image = book.node().AddComponent<Image>();
    book.m_SpriteList = frames;
    book.m_PlayType = type;
    // For Forward a repeat is a whole pass, so two give 012012. For PingPong it is one direction,
    // so two give 01210, with the turning picture shown once.
    book.m_RepeatTime = 2;
    book.m_EndType = PlayFrameEndType::Disable;
    book.SetActive(true);
    std::string seen;
    // Looks begin at 0.05 seconds and follow every 0.1, in the middle of a picture's time. The
    // limit of ten looks ends the loop should the book go on for ever, and a sprite from outside
    // the list would be noted as 3.
    for (Wait(0.05s); book.node().active() && seen.size() < 10; Wait(0.1s)) {
      seen += std::to_string(std::ranges::find(frames, image.sprite) - frames.begin());
    }
    EXPECT_EQ(seen, expected);
  }
}

TEST_F(Widgets, PicturesStepOnEveryTwoSecondsAndThenRaiseTheirEvent) {
  auto& show = Make<ExchangeImage>();
  show.play = Pictures(3);
  int ends = 0;
  show.UseEvents.AddListener([&] {
    ++ends;
    show.StopAnim();
  });
  show.SetActive(true);
  // The time before PlayAnim must not count, or the first picture would already have gone when the
  // looks start.
  Wait(3s);
  show.PlayAnim();
  Wait(1s);
  // The looks fall 1, 3 and 5 seconds after the start and the event comes at 6, so it has been
  // raised once by second 7. The listener stops the show, which keeps it from starting another
  // round.
  for (const char* expected : {"x--", "-x-", "--x"}) {
    EXPECT_EQ(Showing(show.play), expected);
    EXPECT_EQ(ends, 0);
    Wait(2s);
  }
  EXPECT_EQ(ends, 1);
}

TEST_F(Widgets, TwoPicturesAlternateEvenFromATimerAtExactlyZero) {
  auto& blink = Make<ExchangeImage>();
  blink.play = Pictures(2);
  blink.gameAnimType = GameAnimType::ShortLoop;
  blink.ShortTimer = 0s;
  blink.PlayAnim();
  blink.SetActive(true);
  // The pictures change every 0.3 seconds and the looks fall at 0.15, 0.45 and 0.75. A timer of
  // zero must not skip the first picture.
  Wait(0.15s);
  for (const char* expected : {"x-", "-x", "x-"}) {
    EXPECT_EQ(Showing(blink.play), expected);
    Wait(0.3s);
  }
}

TEST_F(Widgets, ACursorBobsAndRestsWhileDisabled) {
  auto& cursor = Make<ComponentCursorMove>();
  cursor.m_Direction = CursorDirection::Right;
  cursor.SetActive(true);
  Wait(0.5s);
  cursor.SetEnabled(false);
  // The pause of 0.3 seconds leaves the cursor at its farthest point, 15 units out. Once enabled
  // it needs another half second to come back, so it went on from where it rested.
  Wait(0.3s);
  EXPECT_NEAR(cursor.node().position.x, 15, 0.1);
  cursor.SetEnabled(true);
  Wait(0.5s);
  EXPECT_NEAR(cursor.node().position.Length(), 0, 1);
}

TEST_F(Widgets, TheBackgroundPanelsStaySideBySideEvenInAPause) {
  auto& ground = Make<MoveBG>();
  const Ref<Node> a = ground.backGroundCanvasA = Node::Create("A"),
                  b = ground.backGroundCanvasB = Node::Create("B");
  a->size = b->size = {30, 10};
  ground.SetActive(true);
  // The panels are moved while the time scale is 0, so their motion cannot depend on game time.
  Time::SetScale(0);
  Frames(12);
  // The panels are 30 wide and must stay 30 apart. By the second check b has taken a's place at
  // -24, and a has gone round to the right of it.
  EXPECT_EQ(a->position.x, -24);
  EXPECT_EQ(b->position.x, 6);
  Frames(10);
  ground.IsMove = false;
  Frames(3);
  EXPECT_EQ(a->position.x, 6);
  EXPECT_EQ(b->position.x, -24);
}

TEST_F(Widgets, ACounterSwitchesTheSceneFromTheNeededCompletionOn) {
  auto& counter = Make<MulitComplete>();
  const auto doors = Pictures(2);
  counter.needNumber = 3;
  counter.closeObjects = {doors[0]};
  counter.openObjects = {doors[1]};
  std::vector<std::string> seen;
  counter.useRsult.emplace_back().AddListener([&] { seen.push_back(Showing(doors)); });
  for (int call = 0; call < 4; ++call) counter.complete();
  // Of the four calls the third and the fourth raise the event. The listener sees the doors
  // already switched, so the objects change before the event is raised.
  EXPECT_THAT(seen, ElementsAre("-x", "-x"));
}

TEST_F(Widgets, TheConsoleHearsEveryThreadCollapsesRepeatsAndOpensForAnError) {
  auto& console = Make<LogToScreen>();
  console.m_DrawWindow = false;
  console.SetActive(true);
  LogInfo("100%s");
  // The thread is joined before the next frame, so its message is surely waiting when the console
  // is updated.
  std::jthread([] { LogWarning("100%s"); }).join();
  Frames();
  EXPECT_FALSE(console.m_DrawWindow);

  LogError("broken");
  Frames(3);
  EXPECT_THAT(TakeErrors(), ElementsAre("broken"));
  EXPECT_TRUE(console.m_DrawWindow);
  EXPECT_EQ(console.Shown().size(), 3u);
  console.collapse = true;
  // The information and the warning have the same text and become one line, although their levels
  // differ; the error is the second.
  EXPECT_EQ(console.Shown().size(), 2u);

  // Its buttons, at the foot of the screen's top quarter.
  Tap({65, 1000});
  Frames(2);
  EXPECT_THAT(console.Shown(), testing::IsEmpty());
  Tap({185, 1000});
  Frames(2);
  EXPECT_FALSE(console.m_DrawWindow);
}

TEST_F(InMission, CuesShowTheirHintOrPlayTheirSound) {
  auto& sign = Prop<ShowTop>("Sign");
  sign.m_TextID = "124";
  sign.node().AddComponent<ComponentSound>().m_SoundName = "effect_Dog";
  Play("tap Sign\nexpect text TopText OK");
  EXPECT_THAT(host.speaker.effects, testing::Contains("effect_Dog"));

  // The node is switched off while the component is added, so that m_TextID is set before the
  // activation that shows the hint.
  sign.SetActive(false);
  sign.node().AddComponent<ComponentEnableShowTop>().m_TextID = "514";
  sign.SetActive(true);
  Play("expect text TopText Toolbox");
}

TEST_F(Widgets, AStoppedFlipBookShowsItsFirstPictureAgainEvenFromItsDelay) {
  auto& book = Make<PlayFrameBySprites>();
  Image& image = book.node().AddComponent<Image>();
  const SpritePtr standing = image.sprite = std::make_shared<Sprite>();
  book.m_SpriteList = {std::make_shared<Sprite>()};
  book.m_Delay = 1s;
  book.SetActive(true);
  // While it waits for its delay the book hides the image, and Stop has to bring it back.
  EXPECT_FALSE(image.enabled());
  book.Stop();
  EXPECT_TRUE(image.enabled());

  book.Play();
  Wait(1.1s);
  EXPECT_EQ(image.sprite, book.m_SpriteList[0]);
  book.Play();
  book.Stop();
  // Two seconds outlast the delay of one, so a start that Stop failed to cancel would show here.
  // The image must hold the sprite it had before the first Play, not the one from the list.
  Wait(2s);
  EXPECT_EQ(image.sprite, standing);
}

}  // namespace
}  // namespace Brisel1
