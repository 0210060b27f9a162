/*
 * Plays idle tracks and named clips on a small doll and compares its pose with values worked out
 * by hand. Make builds the doll from a template and sets `arm`, so it comes first in a test; Wait
 * and Frames then advance the animation. Tracks act relative to the arm's resting pose of position
 * (100, 7), scale (-2, 2) and rotation 30.
 */
#include "engine/animation/animator.h"

#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public AppTest {
 protected:
  /// An animator with these fields, on a node whose child (node 1) is `arm`.
  Animator& Make(const std::string& fields) {
    const Template doll("Doll",
                        R"([{"name": "Doll", "components": [{"class": "Animator", "fields": {)" + fields +
                            R"(}}]}, {"name": "Arm", "parent": 0, "position": [100, 7], "scale": [-2, 2],
                                              "rotation": 30}])");
    Node& root = doll.Instantiate();
    arm = root.FindChild("Arm");
    return *root.GetComponent<Animator>();
  }

  Ref<Node> arm;
};

TEST_F(AnimatorTest, IdleTracksSwingAboutThePoseEachAtItsOwnPace) {
  const Animator& animator =
      Make(R"("idle": [{"node": 1, "rotation": [-10, 10], "scale": [1, 1.5], "time": 0.5},
                                              {"node": 1, "x": [0, 60], "ease": 0, "swing": false, "time": 0.8},
                                              {"alpha": [1, 0], "delay": 1}])");
  // The rotation starts at 30 - 10. The alpha track names no node and so acts on the animator's
  // own, whose CanvasGroup is not in the template; with its delay of 1 it already stands at its
  // second value.
  EXPECT_EQ(arm->rotation, 20);
  EXPECT_EQ(animator.node().GetComponent<CanvasGroup>()->alpha, 0);
  Wait(0.5s);
  EXPECT_NEAR(arm->rotation, 40, 0.01);
  // Scale is a factor, -2 * 1.5, so the mirrored arm stays mirrored.
  EXPECT_NEAR(arm->scale.x, -3, 0.01);
  Wait(0.5s);
  EXPECT_NEAR(arm->rotation, 20, 0.01);
  // Without a swing the track starts over after 0.8 s. One second is 0.2 s into the second lap: 60
  // * 0.2 / 0.8 = 15.
  EXPECT_NEAR(arm->position.x, 115, 0.01);
  EXPECT_EQ(arm->position.y, 7);

  // Being shown again does not take the swung pose for the resting one.
  animator.node().SetActive(false);
  animator.node().SetActive(true);
  EXPECT_EQ(arm->position.x, 100);
}

TEST_F(AnimatorTest, FlipBookGivesEachFrameItsShareAndItsSize) {
  Animator& animator = Make(R"("idle": [{"node": 1, "time": 0.6}])");
  for (const float size : {10, 20, 30}) {
    animator.idle[0].frames.push_back(std::make_shared<Sprite>(Sprite{.size = {size, size}}));
  }
  // Three frames share 0.6 s, so each lasts 0.2 s. Starting at 0.1 s samples the middle of each
  // share, away from the changes.
  Wait(0.1s);
  for (const float size : {10, 20, 30, 10, 20}) {
    EXPECT_EQ(arm->size.x, size);
    Wait(0.2s);
  }
}

TEST_F(AnimatorTest, ClipsPlayByNameHoldTheirEndsAndStopInPlace) {
  Animator& animator = Make(R"("playOnEnable": false, "speed": 2, "clips": [{"name": "Other"},
      {"name": "Drive", "length": 5, "tracks": [{"node": 1, "x": [0, 10, 50], "times": [1, 2, 4], "ease": 0}]}])");
  EXPECT_FALSE(animator.IsPlaying());
  animator.Play("Drive");
  // At speed 2 each wait covers one second of the clip. At 3 s the arm is halfway from 10 to 50,
  // which gives 130, and after the last time it holds 50 until the clip ends at 5 s.
  for (const float x : {100, 110, 130, 150, 150}) {
    Wait(0.5s);
    EXPECT_NEAR(arm->position.x, x, 0.01);
  }
  EXPECT_FALSE(animator.IsPlaying());

  animator.Play("Drive");
  Wait(1s);
  animator.Stop();
  animator.Play("Fly");
  Wait(1s);
  // The clip was stopped at its second 2, and asking for an unknown name moves nothing.
  EXPECT_NEAR(arm->position.x, 110, 0.01);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Fly")));
}

TEST_F(AnimatorTest, EventsComeOnceALapInOrderUntilOneStopsIt) {
  Animator& animator = Make(R"("clips": [{"loop": true, "events": [{"at": 1}, {"at": 0}, {"at": 0.5}]}])");
  std::string heard;
  for (AnimationEvent& event : animator.clips[0].events) {
    // The index is at * 2, so the marks follow time (0 is a, 0.5 is b, 1 is c), although the
    // events are listed out of order.
    event.call.AddListener([&, mark = "abc"[static_cast<int>(event.at * 2)]] {
      heard += mark;
      if (heard.size() == 8) animator.Stop();
    });
  }
  Wait(0.9s);
  EXPECT_EQ(heard, "ab");
  animator.speed = 600;  // many laps within a frame
  Frames(2);
  // The listener stops the animator at the eighth mark, and the events still due in that same
  // frame are dropped.
  EXPECT_EQ(heard, "abcabcab");
}

}  // namespace
}  // namespace engine
