/*
 * Passes what the Android side reports on to the game, as events, log lines, a stored player id
 * and referrer texts to parse. Create must run first, since it makes the node that carries the
 * handlers and then registers a log object with the native class. The close and reward handlers
 * send bare events without data, while the referrer handlers log at once and leave the parsing to
 * the main thread.
 */
#include "sdk/ads/native_call_back.h"

#include "core/events/event_center.h"
#include "core/log/log.h"
#include "core/singleton/mono_singleton_creator.h"
#include "core/threads/loom.h"
#include "engine/bridge/bridge.h"
#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "sdk/analytics/talking_data.h"
#include "sdk/referrer/google_play_install_referrer.h"
#include "sdk/referrer/meta_install_referrer.h"

namespace Z_SDK {

COMPONENT(NativeCallBack, Component) {
  HANDLERS(InterstitialClose, RewardClose, RewardCallBack);
  HANDLERS(InitCallBack, AdLog, UidCallBack, onTalkingDataIntSuc);
  HANDLERS(OnGooglePlayInstallReferrer, OnMetaInstallReferrer);
}

namespace {

/// Our side of the interface "com.zelvik.sdk.AndroidLog". It may be called on any thread.
NativeObjectPtr AndroidLog() {
  const auto showLog = [](const NativeArgs& args) {
    Log::i("[NativeLog]" + args.at(0).AsString());
    return NativeValue();
  };
  return NativeObject::Make({{"ShowLog", showLog}});
}

}  // namespace

void NativeCallBack::Create() {
  MonoSingletonCreator::BuildPath("Z_SDK/NativeCallBack").GetOrAddComponent<NativeCallBack>();
  // The node already exists at this point, so a failure here costs only the native log lines and
  // leaves the other handlers working.
  try {
    Bridge::GetClass("com.zelvik.sdk.AppTools")->Call("regLog", {AndroidLog()});
  } catch (const std::exception&) {
    // Without that class there are no native log lines to hear.
  }
}

void NativeCallBack::InterstitialClose(const std::string&) {
  EventCenter::SendEvent(EventCenterName::InterstitialClose);
}

void NativeCallBack::RewardClose(const std::string&) { EventCenter::SendEvent(EventCenterName::RewardClose); }

// The text is ignored: the arrival of the message alone counts as a completed reward.
void NativeCallBack::RewardCallBack(const std::string&) {
  EventCenter::SendEvent(EventCenterName::RewardComplete);
}

void NativeCallBack::InitCallBack(const std::string& text) { Log::i("===InitCallBack:" + text); }

void NativeCallBack::AdLog(const std::string& text) { Log::i("[NativeLog]" + text); }

void NativeCallBack::UidCallBack(const std::string& uid) {
  Log::i("[UidCallBack]" + uid);
  // Stored before the event goes out, so that a listener that reads the preference finds the new
  // id.
  Preferences::SetString("ThirdUID", uid);
  EventCenter::SendEvent(EventCenterName::UserInfo, uid);
}

void NativeCallBack::onTalkingDataIntSuc(const std::string&) {
  Log::i("=== [NativeCallBack] onTalkingDataIntSuc");
  TalkingDataGA::onInitSuc();
}

void NativeCallBack::OnGooglePlayInstallReferrer(const std::string& referrer) {
  GooglePlayInstallReferrer::i("=== [NativeCallBack] [OnGooglePlayInstallReferrer]" + referrer);
  // The lambda holds its own copy of the text, because the parameter is a reference that may be
  // gone when the queued work runs.
  Loom::QueueOnMainThread([referrer] { GooglePlayInstallReferrer().Parse(referrer); });
}

void NativeCallBack::OnMetaInstallReferrer(const std::string& referrer) {
  MetaInstallReferrer::i("=== [NativeCallBack] [OnMetaInstallReferrer]" + referrer);
  Loom::QueueOnMainThread([referrer] { MetaInstallReferrer().Parse(referrer); });
}

}  // namespace Z_SDK
