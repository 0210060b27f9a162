/*
 * Tests the two event hubs and the parameters of an ad report. Most listeners append a letter to
 * the fixture's trace, so one string shows who was called and in what order. EventCenter carries
 * on past a listener that throws and logs the error, while the older NotificationCenter lets the
 * exception reach the sender.
 */
#include <atomic>
#include <thread>

#include "core/events/ad_info.h"
#include "core/events/event_center.h"
#include "core/events/notification_center.h"
#include "support/app_test.h"

namespace Zelvik {
namespace {

using namespace EventCenter;
using testing::ElementsAre;

class EventsTest : public AppTest {
 protected:
  Action Note(char mark) {
    return [this, mark] { trace += mark; };
  }

  std::string trace;
  // Owners are told apart by address, so the equal values do not matter.
  const int owner = 0, other = 0;
};

TEST_F(EventsTest, ListenersRunInOrderUnderEitherFormOfTheNamePastAFailure) {
  AddEvent(&owner, "InstallReferrer_gp", [] { throw std::runtime_error("boom"); });
  AddEvent(&owner, EventCenterName::InstallReferrer_gp,
           [&](const std::any& args) { trace += std::any_cast<char>(args); });
  AddEvent(&owner, "InstallReferrer_gp", Note('b'));
  // 19 is the number behind InstallReferrer_gp; the enum and the text reach the same listeners.
  SendEvent(static_cast<EventCenterName>(19), '1');
  SendEvent("InstallReferrer_gp", '2');
  SendEvent("nobody listens");
  EXPECT_EQ(trace, "1b2b");
  EXPECT_THAT(TakeErrors(), ElementsAre("boom", "boom"));
}

TEST_F(EventsTest, RemovesByOwnerAndReplacesByName) {
  for (const char* name : {"x", "x", "y"}) AddEvent(&owner, name, Note('a'));
  AddEvent(&other, "x", Note('b'));
  SendEvent("x");
  RemoveEvent(&owner);
  SendEvent("x");
  SendEvent("y");
  // SetEvent clears the name for every owner before it adds its own listener, so 'b' is gone too.
  // The sends give "aab", "b", nothing and "c".
  SetEvent(&owner, "x", Note('c'));
  SendEvent("x");
  EXPECT_EQ(trace, "aabbc");
}

TEST_F(EventsTest, ASendKeepsItsPlaceWhileListenersComeAndGo) {
  AddEvent(&owner, "x", [&] {
    // The listener removes itself and '!' while it runs, then still uses its captures, so the hub
    // has to keep a running listener alive. '!' is skipped, and 'c', added during the send, is
    // still called.
    RemoveEvent(&owner);
    AddEvent(&other, "x", Note('c'));
    trace += 'a';
  });
  AddEvent(&other, "x", Note('b'));
  AddEvent(&owner, "x", Note('!'));
  SendEvent("x");
  EXPECT_EQ(trace, "abc");
}

// A plain function has no object behind it, so registering it is refused with an error.
void Unbound() { ADD_FAILURE(); }

TEST_F(EventsTest, AListenerNeedsALivingOwnerAndAnObject) {
  Node& node = Node::Create("Owner");
  AddEvent(&node, "x", Note('n'));
  AddEvent(nullptr, "x", Note('!'));
  AddEvent(&owner, "x", Unbound);
  EXPECT_THAT(TakeErrors(), ElementsAre("EventCenter ->A callback function cannot be a static function."));
  SendEvent("x");
  node.DestroyNow();
  SendEvent("x");
  EXPECT_EQ(trace, "n");
}

TEST_F(EventsTest, OtherThreadsMaySendWhileTheMainThreadRegisters) {
  constexpr int kSenders = 4, kSends = 500;
  std::atomic<int> heard = 0;
  AddEvent(&owner, "x", [&] { ++heard; });
  std::vector<std::jthread> senders;
  for (int i = 0; i < kSenders; ++i) {
    senders.emplace_back([] {
      for (int send = 0; send < kSends; ++send) SendEvent("x");
    });
  }
  for (int i = 0; i < kSends; ++i) {
    AddEvent(&other, "x", [] {});
    RemoveEvent(&other);
  }
  // Joins the senders, so the count is final when it is read. It must be exactly 4 * 500 = 2000:
  // no send may miss the lasting listener while the list changes around it.
  senders.clear();
  EXPECT_EQ(heard, kSenders * kSends);
}

TEST_F(EventsTest, WhatAListenerHoldsMayCallTheHubAsItGoes) {
  const auto holder = [this](char mark) -> Action {
    // Runs as the deleter when the last copy of the listener goes, even though the pointer is
    // null. As it calls RemoveEvent, the hub must not hold a plain lock while it destroys
    // listeners.
    const auto farewell = [this, mark](void*) {
      RemoveEvent(&other);
      trace += mark;
    };
    return [held = std::shared_ptr<void>(nullptr, farewell)] {};
  };
  AddEvent(&owner, "x", holder('a'));
  SetEvent(&owner, "x", holder('b'));
  RemoveEvent(&owner);
  AddEvent(nullptr, "x", holder('c'));
  SendEvent("x");
  AddEvent(&owner, "x", holder('d'));
  Restart();
  EXPECT_EQ(trace, "abcd");
}

TEST_F(EventsTest, TheOlderHubLetsAFailureEndTheSend) {
  using enum SDK::NotificationName;
  auto& hub = SDK::NotificationCenter::Instance();
  hub.addObserver([&](const std::any&) { trace += '!'; }, &other, RefreshLanguage);
  // Registered first, so its exception ends the send before the next observer can note '1'.
  hub.addObserver([](const std::any&) { throw std::runtime_error("boom"); }, &owner, RefreshGlod);
  hub.addObserver([&](const std::any& args) { trace += std::any_cast<char>(args); }, &other, RefreshGlod);
  EXPECT_THROW(hub.DoNotificationCenter(RefreshGlod, '1'), std::runtime_error);
  hub.RemoveObserver(&owner);
  hub.DoNotificationCenter(RefreshGlod, '2');
  EXPECT_EQ(trace, "2");
}

TEST(AdInfoTest, ReportsItsRevenueAsValue) {
  const auto parameters = AdInfo().Editor("reward").ToDic();
  std::string keys;
  for (const auto& [key, value] : parameters) keys += key + " ";
  EXPECT_EQ(keys, "ad_platform ad_source ad_unit_name ad_format currency value ecpm adType ");
  // This is the float 0.001 widened to a double, so the comparison holds exactly.
  EXPECT_EQ(std::get<double>(*parameters.Find("value")), 0.0010000000474974513);
}

}  // namespace
}  // namespace Zelvik
