/*
 * Checks the static helpers of Tools: device identity, native alerts, version texts, digests,
 * encryption, random draws and time formats. Where a helper asks the native side, ScriptAppUtils
 * first registers a scripted object on the bridge, so the test decides the answer and can count or
 * fail the calls. Some helpers remember their result between calls, and those tests depend on the
 * order of their steps.
 */
#include "core/tools/tools.h"

#include <set>

#include "core/tools/sdk_hooks.h"
#include "engine/assets/resources.h"
#include "engine/bridge/bridge.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "host/native/native_classes.h"
#include "support/app_test.h"

using namespace Z_SDK;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;
namespace fs = std::filesystem;

namespace {

class ToolsTest : public AppTest {
 protected:
  ToolsTest() { host::RegisterNativeClasses(); }

  static void ScriptAppUtils(NativeObject::Methods methods) {
    // `methods` is captured by value because the bridge may call this after ScriptAppUtils has
    // returned.
    const auto make = [methods](const NativeArgs&) { return NativeValue(NativeObject::Make(methods)); };
    Bridge::Register("com.zelvik.sdk.AppUtils", NativeObject::Make({{"new", make}}));
  }
};

TEST_F(ToolsTest, TheDeviceIdLastsWhileItsCopiesAgree) {
  ScriptAppUtils({{"GetInternalPath", [&](const NativeArgs&) { return (temp / "internal").string(); }}});
  const fs::path shared = dataFolder / "device", internal = temp / "internal/device";
  // The id has three homes: the preference, the shared file and the internal file.
  const auto everywhere = [&](const std::string& id) {
    return Preferences::GetString("zelvik_device") == id && ReadWholeFile(shared) == id &&
           ReadWholeFile(internal) == id;
  };
  const std::string first = Tools::GetDeviceID();
  EXPECT_THAT(first, MatchesRegex("[0-9a-f]{32}"));
  EXPECT_TRUE(everywhere(first));

  // Two agreeing copies are enough, and the lost file stays lost. Once the preference alone is
  // left, the id is written back to both files.
  fs::remove(shared);
  EXPECT_EQ(Tools::GetDeviceID(), first);
  EXPECT_FALSE(fs::exists(shared));
  fs::remove(internal);
  EXPECT_EQ(Tools::GetDeviceID(), first);
  EXPECT_TRUE(everywhere(first));

  // One differing copy is enough for a new id, although the other two still agree.
  WriteFileAtomically(shared, "from another phone");
  const std::string second = Tools::GetDeviceID();
  EXPECT_NE(second, first);
  EXPECT_TRUE(everywhere(second));
  // Without the preference a new id is drawn even though both files agree.
  Preferences::DeleteKey("zelvik_device");
  EXPECT_NE(Tools::GetDeviceID(), second);
}

TEST_F(ToolsTest, AnAnswerRunsTheActionsOfTheOldestAlertStillOpen) {
  NativeArgs shown;
  bool fails = false;
  ScriptAppUtils({{"ShowAlert", [&](const NativeArgs& args) {
                     // The flag is cleared as it is read, so one call fails and the next alert is
                     // shown again.
                     if (std::exchange(fails, false)) throw NativeError("no dialog");
                     shown = args;
                     return NativeValue();
                   }}});
  SdkHooks::AlertHandler slot;
  SdkHooks::Instance().setAlertCallBack = [&](SdkHooks::AlertHandler handler) { slot = std::move(handler); };
  std::string ran;
  Tools::ShowNativeAlert(
      "old", "", "", "", [&] { ran += "old1 "; }, [&] { ran += "old2 "; });
  // This action opens another alert while its own answer is still being handled. The answers below
  // go in turn: "2" runs old2, "1" opens "next" and runs title1, "3" closes "next" without an
  // action, and the last "2" finds nothing open.
  Tools::ShowNativeAlert("title", "text", "yes", "no", [&] {
    Tools::ShowNativeAlert(
        "next", "", "", "", [&] { ran += "next1 "; }, [&] { ran += "next2 "; });
    ran += "title1 ";
  });
  EXPECT_THAT(shown, testing::IsSupersetOf({"title", "text", "yes", "no"}));
  // Another answer closes an alert too, and one that no alert waits for does nothing.
  for (const char* answer : {"2", "1", "3", "2"}) slot(answer);
  EXPECT_EQ(ran, "old2 title1 ");

  // One that the native side could not show waits for no answer.
  fails = true;
  EXPECT_THROW(Tools::ShowNativeAlert("lost", "", "", "", [&] { ran += "lost "; }), NativeError);
  Tools::ShowNativeAlert("last", "", "", "", [&] { ran += "last "; });
  // Had "lost" stayed in the queue, this answer would run its action instead of that of "last".
  slot("1");
  EXPECT_EQ(ran, "old2 title1 last ");
}

TEST_F(ToolsTest, TheVersionIsAskedOnce) {
  int asked = 0;
  ScriptAppUtils({{"appVer", [&](const NativeArgs&) { return std::to_string(++asked); }}});
  // A second trip to the native side would raise the counter and give "2".
  EXPECT_EQ(Tools::GetAppVersion(), "1");
  EXPECT_EQ(Tools::GetAppVersion(), "1");
}

TEST_F(ToolsTest, APlatformOutsideTheBuildHasNoName) {
  EXPECT_EQ(Tools::GetPlatformName(), "Android");
  host.deviceInfo.platform = RuntimePlatform::Linux;
  EXPECT_EQ(Tools::GetPlatformName(), "");
  EXPECT_THAT(TakeErrors(), ElementsAre("Linux 不在打包范围内"));
}

TEST_F(ToolsTest, TheConfigurationsVersionNamesTheNewerOfTwo) {
  // `_time` holds milliseconds and this takes seconds, so 1800000000000 in a file is compared as
  // 1'800'000'000.
  const auto stamp = [](std::int64_t time) { return Tools::GetDateTime(time, true).ToString("MMdd.HHmm"); };
  const auto download = [&](const char* json) {
    WriteFileAtomically(dataFolder / "config/configfiles.json", json);
  };
  download(R"({"_time": 1800000000000})");
  // A download with no packed file beside it gives no version. The empty answer is not remembered,
  // since the next call finds the packed file without being told to reload.
  EXPECT_EQ(Tools::GetConfigVersion(), "");
  Resources::Override("cfg_data/configfiles", R"({"_time": 1700000000000})");
  EXPECT_EQ(Tools::GetConfigVersion(), "R." + stamp(1'800'000'000));
  // Passing true reads the files again. An equal time, a time that is no number, a document that
  // is no object and broken JSON each leave the packed file as the winner.
  for (const char* json : {R"({"_time": 1700000000000})", R"({"_time": "soon"})", "[1]", "{"}) {
    download(json);
    EXPECT_EQ(Tools::GetConfigVersion(true), "L." + stamp(1'700'000'000)) << json;
  }
  download(R"({"_time": 1800000000000})");
  // The download is newer again, but without true the remembered answer stands.
  EXPECT_EQ(Tools::GetConfigVersion(), "L." + stamp(1'700'000'000));
}

TEST_F(ToolsTest, DigestsAndEncodes) {
  WriteFileAtomically(temp / "file", "abc");
  EXPECT_EQ(Tools::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Tools::md5file(temp / "file"), Tools::md5("abc"));
  // Empty input gives an empty text and a log line, not the digest of zero bytes.
  EXPECT_EQ(Tools::md5(""), "");
  EXPECT_THAT(LogLines(), Contains("需要 MD5 的字符串为空"));
  EXPECT_THAT([&] { Tools::md5file(temp / "absent"); },
              testing::ThrowsMessage<std::runtime_error>(testing::StartsWith("md5file() fail, error:")));

  const std::string key = "0123456789abcdef", text(40, 'x');
  const std::string cipher = Tools::AesEncrypt(text, key, CipherMode::CBC);
  // 40 bytes are padded to the next multiple of 16, which is 48, and the output holds nothing
  // besides these three blocks.
  EXPECT_EQ(Tools::Base64Decode(cipher).size(), 48u);
  EXPECT_EQ(Tools::AesDecrypt(cipher, key, CipherMode::CBC), text);
  EXPECT_EQ(Tools::AesEncrypt(text, "", CipherMode::ECB), "");
  EXPECT_EQ(Tools::Str2Int(" +12 "), 12);
  // Blanks and a sign are accepted, but text left over after the digits gives 0, not 12.
  EXPECT_EQ(Tools::Str2Int("12.5"), 0);
}

TEST_F(ToolsTest, DrawsLettersAndEveryOrder) {
  EXPECT_EQ(Tools::RandomString(-1, true), "");
  const std::string capitals = Tools::RandomString(2000, false);
  EXPECT_THAT(capitals, MatchesRegex("[A-Z]+"));
  // With even draws the chance that a letter is missing is about 26 * (25/26)^2000, below 1e-32,
  // so a failure means a letter cannot be drawn.
  EXPECT_EQ(std::set(capitals.begin(), capitals.end()).size(), 26u);

  std::set<std::vector<int>> orders;
  // Three items have 3! = 6 orders. Fair shuffles miss one of them in 200 tries with a chance
  // below 1e-14.
  for (int i = 0; i < 200; ++i) orders.insert(Tools::RandomSortList(std::vector{1, 2, 3}));
  EXPECT_EQ(orders.size(), 6u);
}

TEST(TimeText, ShowsOnlyTheFieldsThatAreNeeded) {
  // Each text lists FormatTime padded and bare, then FormatTime1 with the hours forced and as
  // needed. 90'125 is 25 * 3600 + 2 * 60 + 5, and its hours run past 24 because there is no day
  // field.
  const std::pair<int, std::string> cases[] = {
      {0, "00 0 00:00:00 00:00"},
      {59, "59 59 00:00:59 00:59"},
      {65, "01:05 1:5 00:01:05 01:05"},
      {3605, "01:00:05 1:0:5 1:00:05 1:00:05"},
      {90'125, "25:02:05 25:2:5 25:02:05 25:02:05"},
  };
  for (const auto& [time, expected] : cases) {
    EXPECT_EQ(Tools::FormatTime(time, true) + " " + Tools::FormatTime(time, false) + " " +
                  Tools::FormatTime1(time, true) + " " + Tools::FormatTime1(time, false),
              expected);
  }
}

}  // namespace
