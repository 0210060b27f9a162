/*
 * Sends the referrer's names and values to Firebase Analytics in two ways: all together as the
 * parameters of one event, and one by one as user properties. Everything goes over the bridge by
 * class name, so a missing SDK ends in a log line. The event goes out at once, while the
 * properties wait for the SDK to start.
 */
#include "sdk/referrer/install_referrer_send.h"

#include "core/timers/delay_call_action.h"
#include "engine/base/log.h"
#include "engine/ui/rich_text.h"
#include "sdk/referrer/google_play_install_referrer.h"
#include "sdk/remote/remote_config.h"

namespace Z_SDK {
namespace {

using Runner = Zelvik::DelayCallAction;
constexpr auto Note = GooglePlayInstallReferrer::i;

constexpr const char* kRoutineName = "gppay_SendUserProperty";
// The service's limits, in characters.
constexpr std::size_t kLongestName = 24, kLongestValue = 36;

// Cuts by characters, not bytes, so that no character is split: the first two characters of héy
// are hé, three bytes in UTF-8.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  const std::vector<Character> characters = VisibleCharacters(text, false);
  return characters.size() > count ? text.substr(0, characters[count].begin) : text;
}

// The map is a copy, as the routine outlives the sender that started it.
Routine SendProperties(const Object&, TextMap properties) {
  Note(std::string("===isFirebaseInitSuc") + (RemoteConfig::isFirebaseInitSuc() ? "True" : "False"));
  const Until started{RemoteConfig::isFirebaseInitSuc};
  co_await started;
  for (const auto& [key, value] : properties) {
    InstallReferrerSend::SetUserProperty(key, value);
    co_await 0.5s;
  }
  Runner::Instance().RemoveCoroutine(kRoutineName);
}

}  // namespace

void InstallReferrerSend::SetInstallReferrerInfo(const TextMap& _dic) {
  dic = _dic;
  // The copy is needed because the sender may be a temporary, as in MetaInstallReferrer::Parse,
  // and gone before the 3 s are over.
  Runner::Instance().DelayAction(3, [*this] { SendUserProperty(); });
}

void InstallReferrerSend::SendUserProperty() const {
  Note("===SendUserProperty");
  Runner::Instance().AddCoroutine(kRoutineName, SendProperties(Runner::Instance(), dic));
  OnEvent("install_referrer", dic);
}

void InstallReferrerSend::OnEvent(const std::string& actionId, const TextMap& parameters) {
  if (!Bridge::HasClass(kAnalyticsClass) || !Bridge::HasClass(kParameterClass)) {
    return LogError("FirebaseAnalytics or Parameter type not found.");
  }
  NativeArgs args{actionId};
  for (const auto& [key, value] : parameters) {
    // A parameter that cannot be made is left out, and the others still go.
    if (auto parameter = CreateParameterInstance(*Bridge::GetClass(kParameterClass), key, value)) {
      args.emplace_back(std::move(parameter));
    }
  }
  try {
    Bridge::GetClass(kAnalyticsClass)->Call("LogEvent", args);
    LogInfo("Successfully called LogEvent using reflection.");
  } catch (const NativeError&) {
    LogError("LogEvent method not found.");
  }
}

void InstallReferrerSend::SetUserProperty(const std::string& key, const std::string& paramStr) {
  if (!Bridge::HasClass(kModule)) return Note("GooglePlayInstallReferrer-> assmbly is null");
  if (!Bridge::HasClass(kAnalyticsClass)) return Note("GooglePlayInstallReferrer-> Type is null");
  // The prefix counts towards the limit: at_ takes 3 of the 24 characters and leaves 21 for the
  // key.
  const std::string name = FirstCharacters("at_" + key, kLongestName);
  try {
    Bridge::GetClass(kAnalyticsClass)
        ->Call("SetUserProperty", {name, FirstCharacters(paramStr, kLongestValue)});
    Note("===Firebase SetUserProperty key:" + name + " value:" + paramStr);
  } catch (const NativeError&) {
    Note("GooglePlayInstallReferrer-> method is null");
  }
}

NativeObjectPtr InstallReferrerSend::CreateParameterInstance(const NativeObject& parameterType,
                                                             const std::string& key,
                                                             const std::string& value) {
  // The exception ends here, so that one refused value does not stop OnEvent's loop.
  try {
    return parameterType.Call("new", {key, value}).AsObject();
  } catch (const NativeError&) {
    LogError("No suitable constructor found for value type string in Parameter.");
    return nullptr;
  }
}

}  // namespace Z_SDK
