/*
 * Turns the answer of Meta's install referrer into names and values. Parse takes the native
 * answer, Parse_utm_content picks the cipher and nonce out of it, and Parse_InstallRerrer decrypts
 * them and fills the map behind dicProperty. The reason for a failure goes into the same map under
 * kErrorKey, where listeners find it.
 */
#include "sdk/referrer/meta_install_referrer.h"

#include "core/events/event_center.h"
#include "core/json/packaged_record.h"
#include "core/platform/platform.h"
#include "core/timers/try_later.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/bridge/bridge.h"
#include "engine/json/parse_json.h"
#include "engine/reflect/declare.h"
#include "sdk/analytics/analytics_ga.h"
#include "sdk/referrer/facebook_sdk_check.h"
#include "sdk/referrer/install_referrer_send.h"

namespace Z_SDK {

RECORD(FBInstallReferrerAsset) { FIELDS(FB_Install_Referrer_Decryption_Key); }

namespace {

constexpr const char* kLogPrefix = "==[<color=#FF1493>MetaInstallReferrer</color>]==";
constexpr const char* kNoSource = "utm_content not have data and nonce";
constexpr const char* kNoKey = "未配置 FB_Install_Referrer_Decryption_Key";

// Keeps this map apart from the store reader's, since RunLocal goes by type.
struct Attribution : TextMap {};

void SetError(const std::string& reason) {
  MetaInstallReferrer::dicProperty()[MetaInstallReferrer::kErrorKey] = reason;
}

void Fail(const std::string& reason, const std::string& logLine) {
  SetError(reason);
  MetaInstallReferrer::i(logLine);
}

void Announce() {
  EventCenter::SendEvent(EventCenterName::InstallReferrer, &MetaInstallReferrer::dicProperty());
}

void ReportToAnalytics(const std::string& failure) {
  AnalyticsGA::OnEvent("MetaInstallReferrer", failure, "1");
}

}  // namespace

void MetaInstallReferrer::Init() { TryLater(1.2s, GetInstallReferrer); }

void MetaInstallReferrer::GetInstallReferrer() {
  if (!Platform::IsRuntimeAndroid()) return;
  const std::string id = FacebookSDK_Check::FbId().value_or("");
  // The native class is started with the Facebook id, so without one it is not even created.
  if (id.empty()) return LogWarning("FbId Is Null Skip Init MetaInstallReferrer");
  Bridge::New(kNativeClass)->Call("Init", {id});
}

void MetaInstallReferrer::Parse(const std::string& referrer) {
  i("MetaInstallReferrer->Parse:" + referrer);
  // Text that is no JSON is taken as the error message itself. An empty answer is no JSON either
  // and gets a reason of its own.
  if (!Json::accept(referrer)) {
    if (referrer.empty()) i("=== referrer is null");
    SetError(referrer.empty() ? "referrer is null" : referrer);
    return Announce();
  }
  const std::optional<TextMap> members = JsonUtil::FromJson<TextMap>(referrer);
  if (!members) return;
  const std::string* content = members->Find("utm_content");
  if (!content) {
    SetError("utm_content is null");
    Announce();
    i("MetaInstallReferrer->Parse utm_content.Contains() false");
    return ReportToAnalytics("not_utm_content");
  }
  // An empty map from the inner call is not checked here: the outer one finds no cipher in it and
  // sets the error.
  Parse_InstallRerrer(Parse_utm_content(*content));
  // Reached after a failed decryption too; the map then holds the reason.
  InstallReferrerSend().SetInstallReferrerInfo(dicProperty());
  Announce();
}

TextMap MetaInstallReferrer::Parse_utm_content(const std::string& utm_content) {
  Json tree = ParseJsonOrNull(utm_content);
  if (!tree.is_object()) {
    Fail(kNoSource, "MetaInstallReferrer->utm_content Json.Deserialize Error");
    return {};
  }
  if (!tree.contains("source")) return {};
  Json& source = tree["source"];
  // A missing data or nonce is added as null by the lookup and so fails the test for text.
  if (!source.is_object() || !source["data"].is_string() || !source["nonce"].is_string()) {
    Fail(kNoSource, "MetaInstallReferrer->utm_content not have data and nonce");
    return {};
  }
  return {{"cipher", source["data"].get<std::string>()}, {"nonce", source["nonce"].get<std::string>()}};
}

void MetaInstallReferrer::Parse_InstallRerrer(const TextMap& args) {
  const std::string *cipher = args.Find("cipher"), *nonce = args.Find("nonce");
  if (!cipher || !nonce || cipher->empty() || nonce->empty()) {
    return Fail("cipher or nonce is null", "MetaInstallReferrer->Parse cipher Or nonce is NULL");
  }
  const std::string key =
      LoadPackagedRecord<FBInstallReferrerAsset>("FBInstallReferrerAsset").FB_Install_Referrer_Decryption_Key;
  if (key.empty()) return Fail(kNoKey, std::string("===") + kNoKey);

  // Cipher, nonce and key all come as hex text and must be bytes before the decryption.
  const auto plain = Decrypt(HexStringToBytes(*cipher), HexStringToBytes(*nonce), HexStringToBytes(key));
  // No value means that the decryption failed, which analytics hears of; an empty text is a
  // failure too, but is only kept and logged.
  if (!plain) {
    Fail("Decrypt Error 2", "MetaInstallReferrer->Decrypt Error");
    return ReportToAnalytics("DecryptError");
  }
  if (plain->empty()) return Fail("Decrypt Error", "MetaInstallReferrer->Decrypt Error 1");
  for (const auto& [name, value] : Flatten(*plain)) {
    dicProperty()[name] = value;
    i("===InstallReferrer Parse key:" + name + " value:" + value);
  }
}

TextMap& MetaInstallReferrer::dicProperty() { return RunLocal<Attribution>(); }

void MetaInstallReferrer::i(const std::string& text) { LogInfo(kLogPrefix + text); }

void MetaInstallReferrer::e(const std::string& text) { LogError(kLogPrefix + text); }

}  // namespace Z_SDK
