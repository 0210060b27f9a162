/*
 * Keeps listeners by event name and calls them when an event is sent. Adding and setting both end
 * in `Hub::Add`, which gives each entry a rising serial number; a send asks `Hub::Next` for one
 * entry after another and runs it with the hub unlocked. So listeners may add, remove or send in
 * the middle of a send. Entries without a usable listener or a living owner are dropped when a
 * send comes across them.
 */
#include "core/events/event_center.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"

namespace Zelvik {

ENUM(EventCenterName, PlayVideoName, PlayInterstitialName, RewardComplete, RewardClose, RewardFail,
     InterstitialClose, AdClose, PlayAd, TopOnEcpm, UserInfo, LoginOut, SwitchAccount, IDFA, LanguageChanged,
     OnUserDataSignError, AdRevenue, AdPlayInfo, InstallReferrer, InstallReferrer_gp, RestartGame);

namespace EventCenter {
namespace {

struct EventStruct {
  EventOwner regTaget;
  Listener action;  ///< empty when what was given is not bound to an object
};

/// Entries are released only after the lock: what a listener holds may call the hub as it goes.
class Hub {
 public:
  // Empties the map before the entries die, so that a listener's destructor calling the hub finds
  // a valid, empty map.
  ~Hub() { const auto released = std::exchange(notifyDic, {}); }

  void Add(const Name& name, EventStruct entry, bool replacing) {
    // Declared before the lock and therefore destroyed after it. The other methods rely on the
    // same order.
    Entries released;
    const std::scoped_lock lock(mutex_);
    Entries& entries = notifyDic[name.text];
    if (replacing) released.swap(entries);
    entries[++lastSerial_] = std::make_shared<EventStruct>(std::move(entry));
  }

  void Remove(const EventOwner& owner) {
    Entries released;
    const std::scoped_lock lock(mutex_);
    for (auto& [name, entries] : notifyDic) {
      for (auto next = entries.begin(); next != entries.end();) {
        const auto entry = next++;
        // Moves the node without copying. Serials are unique across all names, so entries from
        // different names cannot collide in `released`.
        if (entry->second->regTaget == owner) released.insert(entries.extract(entry));
      }
    }
  }

  /// The first live entry after `serial`, which moves on to it. Drops the dead ones on the way.
  std::shared_ptr<EventStruct> Next(const Name& name, std::uint64_t& serial) {
    Entries released;
    const std::scoped_lock lock(mutex_);
    const auto found = notifyDic.find(name.text);
    if (found == notifyDic.end()) return nullptr;
    Entries& entries = found->second;
    for (auto next = entries.upper_bound(serial); next != entries.end();) {
      serial = next->first;
      // The returned pointer shares ownership, so the listener survives its own removal while it
      // runs.
      if (next->second->action && next->second->regTaget.Exists()) return next->second;
      released.insert(entries.extract(next++));
    }
    return nullptr;
  }

 private:
  /// By serial number, so that a send keeps its place whatever is added or removed meanwhile.
  using Entries = std::map<std::uint64_t, std::shared_ptr<EventStruct>>;

  std::mutex mutex_;
  std::map<std::string, Entries> notifyDic;
  // Shared by all names and raised before use, so the first entry gets 1 and a send can start from
  // 0.
  std::uint64_t lastSerial_ = 0;
};

template <class Signature>
bool IsBound(const std::function<Signature>& action) {
  // A `std::function` made from a plain function holds a pointer of exactly this type; lambdas
  // pass, even without captures.
  return action && !action.template target<Signature*>();
}

Listener IfBound(Listener action) { return IsBound(action) ? std::move(action) : nullptr; }

Listener IfBound(Action action) {
  // Tested before the wrapping, because the lambda below would pass as bound whatever it holds.
  if (!IsBound(action)) return nullptr;
  return [action = std::move(action)](const std::any&) { action(); };
}

}  // namespace

Name::Name(EventCenterName name) : text(EnumName(name)) {}

void AddEvent(EventOwner regTaget, const Name& name, Listener action) {
  if (!IsBound(action)) return LogError("EventCenter ->A callback function cannot be a static function.");
  RunLocal<Hub>().Add(name, {std::move(regTaget), std::move(action)}, false);
}

void AddEvent(EventOwner regTaget, const Name& name, Action action) {
  AddEvent(std::move(regTaget), name, IfBound(std::move(action)));
}

void SetEvent(EventOwner regTaget, const Name& name, Listener action) {
  // A refused listener still replaces the old ones: its empty entry goes in, and the next send
  // drops it.
  RunLocal<Hub>().Add(name, {std::move(regTaget), IfBound(std::move(action))}, true);
}

void SetEvent(EventOwner regTaget, const Name& name, Action action) {
  SetEvent(std::move(regTaget), name, IfBound(std::move(action)));
}

void RemoveEvent(const EventOwner& regTaget) { RunLocal<Hub>().Remove(regTaget); }

// With listeners 3 and 5, if 3 removes 5 and adds 6, `Next` goes on from 3 and finds 6 in this
// same send.
void SendEvent(const Name& name, const std::any& args) {
  std::uint64_t serial = 0;
  while (const auto entry = RunLocal<Hub>().Next(name, serial)) Guarded([&] { entry->action(args); });
}

}  // namespace EventCenter
}  // namespace Zelvik
