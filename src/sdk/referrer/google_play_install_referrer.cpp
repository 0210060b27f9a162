/*
 * Asks the store's native class for the install referrer, then splits the answer into names and
 * values, keeps them and announces them. Parse runs last in this path, when the answer has come
 * back.
 */
#include "sdk/referrer/google_play_install_referrer.h"

#include "core/events/event_center.h"
#include "core/platform/platform.h"
#include "core/timers/try_later.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/bridge/bridge.h"

namespace Z_SDK {
namespace {

constexpr const char* kLogPrefix = "==[<color=#FF1493>InstallReferrer</color>]==";

// A type of its own gives this reader its own RunLocal map, apart from the other reader's.
struct StoreAnswer : TextMap {};

}  // namespace

void GooglePlayInstallReferrer::Init() { TryLater(1s, GetInstallReferrer); }

void GooglePlayInstallReferrer::GetInstallReferrer() {
  if (Platform::IsRuntimeAndroid()) Bridge::New(kNativeClass)->Call("Init");
}

void GooglePlayInstallReferrer::Parse(const std::string& referrer) {
  i("GooglePlayInstallReferrer->Parse:" + referrer);
  // An empty answer keeps the former map and announces nothing.
  if (referrer.empty()) return;
  dicProperty() = Flatten(referrer);
  for (const auto& [key, value] : dicProperty()) {
    i("===GooglePlay InstallReferrer Parse key:" + key + " value:" + value);
  }
  // Listeners get the kept map itself, not a copy, and the next answer replaces its contents.
  EventCenter::SendEvent(EventCenterName::InstallReferrer_gp, &dicProperty());
}

TextMap& GooglePlayInstallReferrer::dicProperty() { return RunLocal<StoreAnswer>(); }

void GooglePlayInstallReferrer::i(const std::string& text) { LogInfo(kLogPrefix + text); }

void GooglePlayInstallReferrer::e(const std::string& text) { LogError(kLogPrefix + text); }

}  // namespace Z_SDK
