/*
 * Follows components through their life in a scene, then checks layout and how often the screen is
 * drawn. Witness and its relatives write each call they receive into a shared string, which a test
 * holds on to after the component is gone. The later tests step the host frame by frame and read
 * framesPresented and pace, which depend on changes on the screen, input and game time.
 */
#include "engine/scene/scene.h"

#include <functional>

#include "engine/bridge/bridge.h"
#include "engine/reflect/declare.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace engine {

class Witness : public Component {
 public:
  // Shared, so that a test can still read the last words after the component has been destroyed.
  std::shared_ptr<std::string> story = std::make_shared<std::string>();

  void OnCreate() override { *story += "create "; }
  void OnEnable() override { *story += "enable "; }
  void Start() override { *story += "start "; }
  void Update() override { *story += "update "; }
  void LateUpdate() override { *story += "late "; }
  void OnDisable() override { *story += "disable "; }
  void OnDestroy() override { *story += "destroy "; }
  void OnApplicationPause(bool paused) override { *story += paused ? "pause " : "resume "; }
  void Hear(const std::string& word) { *story += word + " "; }
};

// Makes Hear known by name, which is how Bridge::SendMessage reaches it.
COMPONENT(Witness, Component) { HANDLERS(Hear); }

/// Counts the calls of every frame; each instance with its own kind of call. Its subclass adds nothing.
class Tally : public Component {
 public:
  std::shared_ptr<std::string> story = std::make_shared<std::string>();

  void FixedUpdate() override { *story += "fixed "; }
  void Update() override { *story += "update "; }
  void LateUpdate() override { *story += "late "; }
  // A const method may write here because the pointer is const, not the string behind it. The
  // answer false keeps any window from being opened.
  bool WantsGui() const override {
    *story += "wants ";
    return false;
  }
};
class QuietTally : public Tally {};
class DrawingTally : public QuietTally {
 public:
  void Paint(Painter& /*painter*/) override { *story += "paint "; }
};
// Inherits Paint from its direct base and the other calls from three levels up, so a check of the
// class itself or its direct base alone would miss them.
class QuietDrawingTally : public DrawingTally {};
/// Answers none of the calls that may be skipped.
class Starter : public Component {
 public:
  std::shared_ptr<std::string> story = std::make_shared<std::string>();

  void Start() override { *story += "start "; }
  void OnApplicationPause(bool /*paused*/) override { *story += "pause "; }
};

using SceneTest = AppTest;
using testing::HasSubstr;

TEST_F(SceneTest, AComponentLivesFromItsNodesFirstActivationToTheEndOfTheFrameOfItsDestruction) {
  Node& parent = Node::Create("Parent");
  parent.SetActive(false);
  // Under an inactive parent nothing is called, not even OnCreate.
  const Ref<Witness> witness = Node::Create("Child", &parent).AddComponent<Witness>();
  const auto story = witness->story;
  Frames();
  EXPECT_EQ(*story, "");

  parent.SetActive(true);
  Frames();
  // exchange empties the story while reading it, so the next check sees only what is new.
  EXPECT_EQ(std::exchange(*story, ""), "create enable start update late ");

  parent.Destroy();
  // Until the frame ends the object still exists and the reference holds, though a search no
  // longer finds its node.
  EXPECT_TRUE(witness);
  EXPECT_EQ(Scene::Find("Child"), nullptr);
  Frames();
  EXPECT_EQ(*story, "disable destroy ");
  EXPECT_FALSE(witness);
  // A reference to a destroyed component throws on use instead of reaching into freed memory.
  EXPECT_THROW(witness->Update(), std::logic_error);
}

TEST_F(SceneTest, MessagesAndPausesArriveOnceBeforeTheUpdates) {
  const auto story = Node::Create("Ear").AddComponent<Witness>().story;
  // Gets creation and start out of the way, so that the story begins with the events below.
  Frames();
  story->clear();
  Bridge::SendMessage("Ear", "Hear", "knock");
  host.Post({InputEvent::Kind::Background});
  // The second event changes nothing, as the app is already paused. The pause also comes before
  // the message, though that was sent first.
  host.Post({InputEvent::Kind::Background});
  Frames();
  EXPECT_EQ(*story, "pause knock update late ");
}

// The scene skips the calls that a kind leaves as they are: one that a kind inherits must still come.
TEST_F(SceneTest, EveryKindOfComponentHearsTheCallsItOrOneOfItsBasesDeclares) {
  // Paint is part of what is checked, so the host has to show the screen.
  host.visible = true;
  Node& canvas = Node::Create("Canvas").AddComponent<Canvas>().node();
  const auto watch = [&](Component& component, const std::string& kind) {
    component.node().size = {50, 50};
    // The cast throws if a component is not a Tally, so a wrong entry in the list can't go
    // unnoticed.
    return std::pair{dynamic_cast<Tally&>(component).story, kind};
  };
  const std::vector<std::pair<std::shared_ptr<std::string>, std::string>> kinds{
      watch(Node::Create("Own", &canvas).AddComponent<Tally>(), "Tally"),
      watch(Node::Create("Inherited", &canvas).AddComponent<QuietTally>(), "QuietTally"),
      watch(Node::Create("Deeper", &canvas).AddComponent<QuietDrawingTally>(), "QuietDrawingTally"),
      watch(Node::Create("Made", &canvas).AddComponent(std::make_unique<QuietDrawingTally>()),
            "made by hand"),
  };
  const auto starter = Node::Create("Starter", &canvas).AddComponent<Starter>().story;
  Frames(5);
  host.Post({InputEvent::Kind::Background});
  Frames();
  EXPECT_EQ(*starter, "start pause ");
  for (const auto& [story, kind] : kinds) {
    for (const char* call : {"wants", "fixed", "update", "late"})
      EXPECT_THAT(*story, HasSubstr(call)) << kind;
    // The first two kinds have no Paint anywhere in their line; the calls checked above are common
    // to them all.
    const bool draws = kind != "Tally" && kind != "QuietTally";
    EXPECT_EQ(story->find("paint") != std::string::npos, draws) << kind;
  }
}

TEST_F(SceneTest, AnchorsPivotsScaleAndRotationPlaceANodeOnTheScreen) {
  host.screenSize = {1280, 2560};  // two pixels a unit
  Node& canvas = Node::Create("Canvas").AddComponent<Canvas>().node();
  Node& bar = Node::Create("Bar", &canvas);
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  // With anchors at both sides the width is relative: 640 - 40 = 600 units, from 20 to 620, or 40
  // to 1240 in pixels. The height of 100 units gives 200.
  bar.size = {-40, 100};
  EXPECT_EQ(bar.WorldBounds(), (Rect{{40, 0}, {1240, 200}}));

  Node& dot = Node::Create("Dot", &bar);
  dot.position = {10, 0};
  bar.rotation = 90;
  // From the bar's pivot at (320, 0) the dot is at (10, 50) units. A quarter turn makes that (-50,
  // 10), so it lands at (270, 10) units, or (540, 20) pixels.
  EXPECT_LT((dot.WorldPosition() - Vec2{540, 20}).Length(), 0.01f);
  // Setting has to undo the parent's rotation and the scale of the screen for the same point to be
  // read back.
  dot.SetWorldPosition({100, 300});
  EXPECT_LT((dot.WorldPosition() - Vec2{100, 300}).Length(), 0.01f);
}

TEST_F(SceneTest, AStillScreenIsNotDrawnAgain) {
  host.visible = true;
  Node& square = Node::Create("Square", &Node::Create("Canvas").AddComponent<Canvas>().node());
  square.size = {50, 50};
  square.AddComponent<Image>();
  Frames(10);
  // Ten frames were run, but after the first the picture was the same and was not presented again.
  EXPECT_EQ(host.framesPresented, 1);
  square.position.x += 1;
  Frames(10);
  EXPECT_EQ(host.framesPresented, 2);
}

TEST_F(SceneTest, AScreenIsStillAfterHalfASecondWithoutChangeInputOrGameTime) {
  host.visible = true;
  Node& square = Node::Create("Square", &Node::Create("Canvas").AddComponent<Canvas>().node());
  square.size = {50, 50};
  square.AddComponent<Image>();
  // Runs the frames and then reads the pace, so each check goes on from where the last one
  // stopped.
  const auto stillAfter = [&](int frames) {
    Frames(frames);
    return host.pace == Pace::Still;
  };
  EXPECT_FALSE(stillAfter(40)) << "game time runs";
  Time::SetScale(0);
  // Half a second is 30 frames: after 29 the screen is not yet still, with the next it is.
  EXPECT_FALSE(stillAfter(29));
  EXPECT_TRUE(stillAfter(1));
  square.position.x += 1;
  EXPECT_FALSE(stillAfter(1)) << "the screen changed";
  // The frame that showed the change doesn't count; thirty quiet ones must follow it.
  EXPECT_TRUE(stillAfter(30));
  Tap({500, 500});
  EXPECT_FALSE(stillAfter(1)) << "input came";
  // The frames after the tap add up to 1 + 28 + 1 = 30, the same half second as before.
  EXPECT_FALSE(stillAfter(28));
  EXPECT_TRUE(stillAfter(1));
  Time::SetScale(1);
  EXPECT_FALSE(stillAfter(1));
}

TEST_F(SceneTest, FramesSlowDownWhileNothingMovesFasterThanAPixelAFrameAndNobodyTouches) {
  host.visible = true;
  Node& canvas = Node::Create("Canvas").AddComponent<Canvas>().node();
  Node& square = Node::Create("Square", &canvas);
  square.size = {50, 50};
  Image& image = square.AddComponent<Image>();
  // Applies the change before every frame, and returns the pace after the last.
  const auto paceAfter = [&](int frames, const std::function<void()>& change) {
    for (int i = 0; i < frames; ++i) {
      change();
      Frames(1);
    }
    return host.pace;
  };
  const auto nothing = [] {};
  const auto creep = [&] { square.position.x += 0.5f; };  // a little over half a pixel
  const auto dash = [&] { square.position.x += 2; };
  const auto add = [&] {
    Node& another = Node::Create("Another", &canvas);
    another.size = {10, 10};
    another.AddComponent<Image>();
  };

  // Something new on the screen is no slow movement, so the half second starts from here.
  Frames(1);  // the square comes
  // Creeping doesn't restart the count: 29 frames are still lively, and the thirtieth is slow
  // although the square keeps moving.
  EXPECT_EQ(paceAfter(29, creep), Pace::Lively);
  EXPECT_EQ(paceAfter(1, creep), Pace::Slow);
  // One fast step is enough to bring back the full rate.
  EXPECT_EQ(paceAfter(1, dash), Pace::Lively);
  EXPECT_EQ(paceAfter(30, nothing), Pace::Slow) << "with game time running it is never still";
  EXPECT_EQ(paceAfter(1, [&] { image.color.a = 0.5f; }), Pace::Lively) << "a change that is not a move";
  EXPECT_EQ(paceAfter(30, nothing), Pace::Slow);
  // A new image counts as a change of its own kind, however small it is.
  EXPECT_EQ(paceAfter(1, add), Pace::Lively);
  EXPECT_EQ(paceAfter(30, creep), Pace::Slow);
  Tap({500, 500});
  EXPECT_EQ(host.pace, Pace::Lively);
  EXPECT_EQ(paceAfter(29, creep), Pace::Lively) << "half a second after the input";
  EXPECT_EQ(paceAfter(1, creep), Pace::Slow);
}

}  // namespace engine
