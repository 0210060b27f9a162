/*
 * Sends install referrer answers in as native messages and checks the maps announced through the
 * event center, along with analytics events, log lines and calls on native readers. `StartWithKey`
 * boots with a decryption key and starts the recording, so it has to run before `Meta` or `Store`,
 * which send an answer under their own message and event names and return what was announced.
 * Encrypted attributions come from a Python AES-GCM implementation, which keeps a mistake in our
 * own decryption from cancelling itself out.
 */
#include "core/events/event_center.h"
#include "core/threads/loom.h"
#include "engine/json/json.h"
#include "sdk/referrer/google_play_install_referrer.h"
#include "sdk/referrer/install_referrer_send.h"
#include "sdk/referrer/install_referrer_start.h"
#include "sdk/referrer/meta_install_referrer.h"
#include "sdk/remote/remote_config.h"
#include "support/analytics_events.h"
#include "support/native_calls.h"
#include "support/sdk_test.h"
#include "support/shell.h"

namespace {

using namespace Z_SDK;
using namespace testing;

// 64 hex digits are 32 bytes, an AES-256 key; the first 32 digits alone make an AES-128 key.
const std::string kKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
const std::string kNonce = "cafebabefacedbaddecaf888";

// The content is dumped to text first and stored as a string member, so a reader has to parse
// twice: 5 becomes {"utm_content":"5"}.
std::string WithContent(const Json& content) { return Json{{"utm_content", content.dump()}}.dump(); }

/// A referrer whose attribution was encrypted by Python, not by us.
std::string Sealed(const std::string& plain, const std::string& key = kKey,
                   const std::string& nonce = kNonce) {
  // The text travels inside single quotes on a shell command line, so `plain` must not contain
  // one. `encrypt` appends the 16-byte tag to the ciphertext, which is why even an empty text
  // gives 32 hex digits, and the empty `end` keeps a line break out of them.
  const std::string data = Shell(R"(/usr/bin/python3 -c 'import sys
from cryptography.hazmat.primitives.ciphers.aead import AESGCM
key, nonce = map(bytes.fromhex, sys.argv[1:3])
print(AESGCM(key).encrypt(nonce, sys.argv[3].encode(), None).hex(), end="")' )" +
                                 key + " " + nonce + " '" + plain + "'");
  return WithContent({{"source", {{"data", data}, {"nonce", nonce}}}});
}

class Referrer : public SdkTest {
 protected:
  void StartWithKey(const std::string& key) {
    Boot(Json{{"FBInstallReferrerAsset", {{"FB_Install_Referrer_Decryption_Key", key}}}}.dump());
    Loom::Initialize();
    events = RecordAnalytics();
  }
  /// The maps that the answer made known.
  std::vector<TextMap> Answer(const std::string& message, EventCenterName name, const std::string& referrer) {
    std::vector<TextMap> announced;
    // The event carries a pointer to the map, and `any_cast` throws unless the type is exactly
    // `TextMap*`. The map is copied at once, so the result does not depend on how long the sender
    // keeps it.
    EventCenter::SetEvent(this, name,
                          [&](const std::any& map) { announced.push_back(*std::any_cast<TextMap*>(map)); });
    SendNative("NativeCallBack", message, referrer);
    // Only what is announced within two frames of the message counts as its answer.
    Frames(2);
    return announced;
  }
  std::vector<TextMap> Meta(const std::string& referrer) {
    return Answer("OnMetaInstallReferrer", EventCenterName::InstallReferrer, referrer);
  }
  std::vector<TextMap> Store(const std::string& referrer) {
    return Answer("OnGooglePlayInstallReferrer", EventCenterName::InstallReferrer_gp, referrer);
  }

  std::vector<std::string> calls;
  std::shared_ptr<const std::vector<std::string>> events;
};

TEST_F(Referrer, TheReadersAreAskedOnceAndOnlyOnGooglePlay) {
  const auto start = [&](const std::string& channel, const Json& appIds) {
    Boot(Json{{"BuildSet", {{"channelName", channel}}}, {"FacebookSettings", {{"appIds", appIds}}}}.dump());
    // Both native classes hand out this same reader, so their calls share one list; the `Init`
    // without an argument and the one with an app id tell them apart.
    NativeValue reader = RecordingObject(calls, {"Init"});
    for (const char* name : {GooglePlayInstallReferrer::kNativeClass, MetaInstallReferrer::kNativeClass}) {
      Bridge::Register(name, NativeObject::Make({{"new", [=](const NativeArgs&) { return reader; }}}));
    }
    calls.clear();
    InstallReferrerStart::OnAfterSceneLoadRuntimeMethod();
    Wait(1.1s);
  };
  start("TapTap", Json::array({"77"}));
  EXPECT_THAT(calls, IsEmpty());

  start("GooglePlay", Json::array({"77", "88"}));
  EXPECT_THAT(calls, ElementsAre("Init()"));
  Wait(5s);
  // Of the two configured app ids only the first is passed on, and it comes later than the plain
  // `Init`, which was there after 1.1 seconds.
  EXPECT_THAT(calls, ElementsAre("Init()", "Init('77')"));

  start("GooglePlay", Json::array());
  Wait(5s);
  EXPECT_THAT(calls, ElementsAre("Init()"));
  // Without an app id the second `Init` is left out and a log line takes its place.
  EXPECT_EQ(TimesLogged("FbId Is Null"), 1);
}

TEST_F(Referrer, TheStoresAnswerIsFlattenedAndReplacesTheLast) {
  StartWithKey("");
  // Entries with a null value or an empty name are left out, numbers keep all their digits, and a
  // boolean becomes "False" with a capital.
  EXPECT_THAT(Store(R"({"url": "a=b", "time": 1700000000123, "gone": null, "": "x", "instant": false})"),
              ElementsAre(TextMap{{"url", "a=b"}, {"time", "1700000000123"}, {"instant", "False"}}));
  EXPECT_THAT(Store(""), IsEmpty());
  // An empty answer announces nothing, while JSON that is not an object still announces one map,
  // an empty one.
  EXPECT_THAT(Store("[1]"), ElementsAre(TextMap()));
}

TEST_F(Referrer, AnIndependentlyEncryptedAttributionIsRead) {
  // The second pair has a 16-byte key and a 16-byte nonce. GCM hashes a nonce that is not 12 bytes
  // long to get its starting counter, so this takes another path than the first pair.
  for (const auto& [key, nonce] :
       {std::pair(kKey, kNonce), std::pair(kKey.substr(0, 32), kNonce + "01020304")}) {
    StartWithKey(key);
    // The id lies above 2^53 and is odd, so a detour through a double would turn its last digit
    // into 0.
    EXPECT_THAT(Meta(Sealed(R"({"campaign": "春节", "ad_id": 23850000000000001, "none": null})", key, nonce)),
                ElementsAre(TextMap{{"campaign", "春节"}, {"ad_id", "23850000000000001"}}));
    // The decryption key must not show up in the log.
    EXPECT_EQ(TimesLogged(key), 0);
  }
}

TEST_F(Referrer, EveryFailureGivesItsErrorEntry) {
  // `reported` stays empty for failures that send no analytics event. A changed first key byte and
  // the one-byte data "00", too short for a tag, both give "Decrypt Error 2"; an empty text that
  // decrypts correctly gives "Decrypt Error" and is not reported.
  const struct {
    std::string key, referrer, error;
    std::vector<std::string> reported;
  } cases[] = {
      {kKey, "abc", "abc"},
      {kKey, "", "referrer is null"},
      {kKey, R"({"utm_source": "x"})", "utm_content is null", {"MetaInstallReferrer not_utm_content=1"}},
      {kKey, WithContent(5), "cipher or nonce is null"},
      {kKey, WithContent({{"source", {{"data", "00"}}}}), "cipher or nonce is null"},
      {"", Sealed("{}"), "未配置 FB_Install_Referrer_Decryption_Key"},
      {"ff" + kKey.substr(2), Sealed("{}"), "Decrypt Error 2", {"MetaInstallReferrer DecryptError=1"}},
      {kKey,
       WithContent({{"source", {{"data", "00"}, {"nonce", kNonce}}}}),
       "Decrypt Error 2",
       {"MetaInstallReferrer DecryptError=1"}},
      {kKey, Sealed(""), "Decrypt Error"},
  };
  for (const auto& entry : cases) {
    StartWithKey(entry.key);
    EXPECT_THAT(Meta(entry.referrer), ElementsAre(TextMap{{"InstallReferrerError", entry.error}}))
        << entry.referrer;
    // The whole list is compared, so an unexpected event fails the case as well.
    EXPECT_EQ(*events, entry.reported);
  }
}

TEST_F(Referrer, AnUnreadableAnswerIsDroppedAndTheNextStillArrives) {
  StartWithKey(kKey);
  EXPECT_THAT(Meta(R"({"utm_content": {}})"), IsEmpty());
  // Three hex digits cannot form whole bytes; this answer leaves an error line, whereas the one
  // before it was dropped without one.
  EXPECT_THAT(Meta(WithContent({{"source", {{"data", "abc"}, {"nonce", kNonce}}}})), IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Hex string must have an even length.  string length:3")));
  EXPECT_THAT(Meta(Sealed(R"({"a": "1"})")), SizeIs(1));
  Wait(3.1s);
  // This test registers no analytics classes, so sending the attribution on ends in this error a
  // few seconds later.
  EXPECT_THAT(TakeErrors(), ElementsAre("FirebaseAnalytics or Parameter type not found."));
}

TEST_F(Referrer, AnalyticsGetTheEventThenThePropertiesOnceTheyHaveStarted) {
  StartWithKey(kKey);
  Bridge::Register(InstallReferrerSend::kModule, NativeObject::Make({}));
  Bridge::Register(InstallReferrerSend::kAnalyticsClass,
                   RecordingObject(calls, {"LogEvent", "SetUserProperty"}));
  Bridge::Register(InstallReferrerSend::kParameterClass,
                   RecordingObject(calls, {"new"}, NativeObject::Make({})));
  // The name has 30 characters; the value has 40 characters but 50 bytes, as each Chinese
  // character takes three bytes in UTF-8.
  const std::string name(30, 'k'), value = std::string(35, 'v') + "春节春节春";
  Meta(Sealed(Json{{name, value}, {"b", "2"}}.dump()));
  Wait(2.5s);
  EXPECT_THAT(calls, IsEmpty());
  Wait(10s);
  // The event gets name and value uncut. `exchange` empties the list, so the next check sees only
  // newer calls.
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("new('" + name + "','" + value + "')", "new('b','2')",
                                                    "LogEvent('install_referrer',_,_)"));

  RemoteConfig::isFirebaseInitSuc() = true;
  Frames(2);
  // As a user property the name is cut to 24 characters including "at_" (3 + 21), and the value to
  // 36 characters, not bytes: 35 letters and one Chinese character. The second property follows
  // only later.
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("SetUserProperty('at_" + name.substr(0, 21) + "','" +
                                                    std::string(35, 'v') + "春')"));
  Wait(2s);
  EXPECT_THAT(calls, ElementsAre("SetUserProperty('at_b','2')"));
}

}  // namespace
