/*
 * Moves 100 by 100 boxes over one another and checks what each side's Witness hears. Both boxes
 * carry a Collider and a Witness, so one contact is told twice, once from either side.
 */
#include "engine/animation/collider.h"

#include "engine/tween/tweens.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component {
  void OnTriggerEnter(Collider& other) override { seen.push_back("enter " + other.node().name); }
  void OnTriggerExit(Collider& other) override { seen.push_back("exit " + other.node().name); }
  std::vector<std::string> seen;
};

Witness& Box(std::string name, float x) {
  Node& node = Node::Create(std::move(name));
  node.size = {100, 100};
  node.position.x = x;
  node.AddComponent<Collider>();
  return node.AddComponent<Witness>();
}

using ColliderTest = AppTest;

TEST_F(ColliderTest, BothSidesHearOfAPassageOnce) {
  Witness &gate = Box("Gate", 0), &car = Box("Car", -300);
  tween::MoveX(car, 300, 3s).SetEase(Ease::Linear);
  // The car covers 200 units a second and overlaps the gate while |x| < 100: at 0.9s it is at
  // -120, at 1.9s at 80, at 2.1s at 120.
  Wait(0.9s);
  EXPECT_THAT(gate.seen, IsEmpty());
  Wait(1s);
  EXPECT_THAT(gate.seen, ElementsAre("enter Car"));
  Wait(0.2s);
  EXPECT_THAT(gate.seen, ElementsAre("enter Car", "exit Car"));
  EXPECT_THAT(car.seen, ElementsAre("enter Gate", "exit Gate"));
}

TEST_F(ColliderTest, OneThatIsDestroyedLeaves) {
  Witness &gate = Box("Gate", 0), &car = Box("Car", 200);
  // The offset puts the car's collider at 200 - 150 = 50, over the gate, though its node stands
  // clear.
  car.node().GetComponent<Collider>()->offset.x = -150;
  Wait(0.1s);
  car.node().Destroy();
  Wait(0.1s);
  EXPECT_THAT(gate.seen, ElementsAre("enter Car", "exit Car"));
}

}  // namespace
}  // namespace engine
