#include <latch>
#include <thread>

#include "core/singleton/mono_singleton.h"
#include "support/app_test.h"

namespace Zelvik {
namespace {

template <class T>
struct Counting : MonoSingleton<T> {
  void OnSingletonInit() override { ++inits; }
  int inits = 0;
};

struct Plain : Counting<Plain> {};
struct Eager : Counting<Eager> {
  void OnCreate() override { Instance(); }
};
struct Placed : Counting<Placed> {
  static constexpr MonoSingletonAttribute kPlace{"Z_SDK/Placed"};
};
struct Loose : Counting<Loose> {
  static constexpr MonoSingletonAttribute kPlace{"", false};
};

using SingletonTest = AppTest;

TEST_F(SingletonTest, EachLivesInItsDeclaredPlace) {
  Node& sdk = Node::Create("Z_SDK");
  EXPECT_EQ(Placed::Instance().node().parent(), &sdk);
  EXPECT_FALSE(sdk.persistent);

  EXPECT_EQ(Plain::Instance().node().Path(), "[MonoSingelton]/Plain");
  EXPECT_EQ(Eager::Instance().node().parent(), Plain::Instance().node().parent());
  EXPECT_TRUE(Plain::Instance().node().parent()->persistent);

  EXPECT_EQ(Loose::Instance().node().Path(), "Singleton of Loose");
  EXPECT_FALSE(Loose::Instance().node().persistent);
  EXPECT_EQ(Plain::Instance().inits, 1);
  EXPECT_EQ(Eager::Instance().inits, 1);
}

TEST_F(SingletonTest, AdoptsAnActiveComponentOnly) {
  Node& hidden = Node::Create("Hidden");
  hidden.AddComponent<Plain>();
  hidden.SetActive(false);
  Plain& present = Node::Create("Present").AddComponent<Plain>();

  EXPECT_EQ(&Plain::Instance(), &present);
  EXPECT_EQ(present.inits, 1);
  EXPECT_EQ(Scene::Find("[MonoSingelton]"), nullptr);
}

TEST_F(SingletonTest, ComesBackAfterDisposeEvenWithinTheFrame) {
  const Ref<Plain> old = Plain::Instance();
  old->Dispose();
  const Ref<Plain> fresh = Plain::Instance();
  Frames();
  EXPECT_FALSE(old);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->node().Path(), "[MonoSingelton]/Plain");
  EXPECT_EQ(fresh->inits, 1);
}

TEST_F(SingletonTest, StaysGoneAfterAnyOtherDestructionUntilTheNextRun) {
  Plain::Instance().node().Destroy();
  Frames();
  EXPECT_EQ(Plain::TryInstance(), nullptr);
  EXPECT_ANY_THROW(Plain::Instance());
  app.reset();
  EXPECT_EQ(Placed::TryInstance(), nullptr);
  Restart();
  EXPECT_NE(Plain::TryInstance(), nullptr);
}

TEST_F(SingletonTest, UnitTestModeDisposesOfTheWholePathAtOnce) {
  MonoSingletonCreator::SetUnitTestMode(true);
  EXPECT_FALSE(Placed::Instance().node().parent()->persistent);
  Placed::Instance().Dispose();
  EXPECT_EQ(Scene::Find("Z_SDK"), nullptr);
}

TEST_F(SingletonTest, AHeldComponentIsMadeAgainWheneverItIsGone) {
  struct Held : Component, ISingleton {};
  using Holder = MonoSingletonProperty<Held>;
  Holder::Instance().node().DestroyNow();
  const Ref<Held> second = Holder::Instance();
  Holder::Dispose();
  Frames();
  EXPECT_FALSE(second);
  EXPECT_TRUE(Holder::Instance().IsLive());
}

class Service : public Singleton<Service> {
 public:
  void OnSingletonInit() override { ++inits; }
  int inits = 0;

 private:
  friend SingletonCreator;
  Service() { std::this_thread::yield(); }
};

TEST_F(SingletonTest, RacingThreadsGetOnePlainInstance) {
  std::vector<Service*> seen(8);
  std::latch start(std::ssize(seen));
  std::vector<std::jthread> threads;
  for (Service*& slot : seen) {
    threads.emplace_back([&] {
      start.arrive_and_wait();
      slot = &Service::Instance();
    });
  }
  threads.clear();
  EXPECT_THAT(seen, testing::Each(&Service::Instance()));

  seen[0]->Dispose();
  EXPECT_NE(&Service::Instance(), seen[0]);
  EXPECT_EQ(seen[0]->inits, 1);
}

}  // namespace
}  // namespace Zelvik
