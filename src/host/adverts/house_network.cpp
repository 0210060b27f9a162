/*
 * Answers the mediation SDK's calls from memory. Load puts a unit into loaded_, Show takes it out
 * again and opens an AdvertCard, and both reach the subscribed listeners through Send. These
 * answers wait for the next frame, so the caller has returned before a listener hears of them;
 * only the reward and Hidden come straight from the closing of the card.
 */
#include "host/adverts/house_network.h"

#include "core/json/packaged_record.h"
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "host/native/native_dialog.h"

namespace host {

using namespace engine;
using enum Z_SDK::MaxSdk::AdEvent::Type;

namespace {

struct HouseAdverts {
  bool enabled = true;
  float rewardSeconds = 5;
};

RECORD(HouseAdverts) { FIELDS(enabled, rewardSeconds); }

void ShowReport(const std::string& report) {
  NativeDialog::Show("Host/Alert", {"House adverts", report, "OK"});
}

}  // namespace

void HouseNetwork::Install() {
  const auto settings = Zelvik::LoadPackagedRecord<HouseAdverts>("HouseAdverts");
  // When switched off, Plugin() keeps what it held before.
  if (settings.enabled) Plugin() = std::make_shared<HouseNetwork>(settings.rewardSeconds);
}

void HouseNetwork::InitializeSdk(std::function<void(ConsentDialogState)> onInitialized) {
  InNextFrame([onInitialized] { onInitialized(ConsentDialogState::DoesNotApply); });
}

void HouseNetwork::ShowMediationDebugger() {
  std::string report = "Loaded units:";
  for (const auto& [kind, id] : loaded_) report += "\n" + id;
  ShowReport(report);
}

void HouseNetwork::ShowCreativeDebugger() { ShowReport("Last shown unit:\n" + lastShown_); }

void HouseNetwork::Subscribe(AdKind kind, Listener listener) {
  listeners_.emplace_back(kind, std::move(listener));
}

void HouseNetwork::Load(AdKind kind, const std::string& adUnitId) {
  // IsReady turns true in the same step that sends Loaded, not as soon as Load returns.
  InNextFrame([this, unit = Unit(kind, adUnitId)] {
    loaded_.insert(unit);
    Send(unit, Loaded);
  });
}

bool HouseNetwork::IsReady(AdKind kind, const std::string& adUnitId) const {
  return loaded_.contains({kind, adUnitId});
}

void HouseNetwork::Show(AdKind kind, const std::string& adUnitId) {
  const Unit unit(kind, adUnitId);
  // The erase runs first, so a loaded unit is used up even if an open card then turns it away, and
  // must be loaded again.
  if (loaded_.erase(unit) == 0 || card_.IsAlive()) {
    InNextFrame([this, unit] {
      Send(unit, DisplayFailed, {"Unavailable", "Not loaded, or another is open"});
    });
    return;
  }
  lastShown_ = adUnitId;
  // Without a countdown the card never counts as earned, so closing it sends Hidden alone.
  const auto countdown = kind == AdKind::Rewarded ? std::optional(rewardSeconds_) : std::nullopt;
  card_ = AdvertCard::Show(countdown, [this, unit](bool earned) {
    if (earned) Send(unit, RewardReceived);
    Send(unit, Hidden);
  });
  InNextFrame([this, unit] {
    Send(unit, Displayed);
    Send(unit, RevenuePaid);
  });
}

// The action is taken by value: the coroutine keeps its own copy over the wait, where a reference
// to the caller's temporary would dangle.
Routine HouseNetwork::InNextFrame(Action action) {
  co_await NextFrame();
  action();
}

void HouseNetwork::Send(const Unit& unit, AdEvent::Type type, const Error& error) {
  const auto& [kind, id] = unit;
  const Z_SDK::MaxSdk::Ad ad{"House", id, kind == AdKind::Rewarded ? "REWARDED" : "INTER"};
  const AdEvent event{type, id, ad, error};
  const auto listeners = listeners_;  // a copy, because a listener may subscribe another
  for (const auto& [heardKind, listener] : listeners) {
    if (heardKind == kind) listener(event);
  }
}

}  // namespace host
