/*
 * Feeds settings files to host::WarnOfUnknownSettings and compares the log lines it adds, word for
 * word and in order. WarningsFor runs one file; UnknownRecord and UnknownMember spell the two
 * kinds of warning.
 */
#include "host/settings_check.h"

#include "support/app_test.h"

namespace {

using testing::ElementsAreArray;

class SettingsCheckTest : public AppTest {
 protected:
  SettingsCheckTest() : AppTest(ShippedFolder()) {}

  /// The lines that the check writes for a settings file of this JSON.
  std::vector<std::string> WarningsFor(const std::string& json) {
    RestartWithSettings(json);
    // Counted after the restart, so that lines logged while starting are not taken for the check's
    // own.
    const std::size_t before = LogLines().size();
    host::WarnOfUnknownSettings();
    const std::vector<std::string> lines = LogLines();
    return {lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()};
  }
};

std::string UnknownRecord(const std::string& name) {
  return "The settings file names \"" + name + "\", which is no record of the game: it is not used";
}

// A nested member is given by its path with dots, as in "china.buckett"; the record's name stays
// apart from it.
std::string UnknownMember(const std::string& record, const std::string& member) {
  return "The settings of \"" + record + "\" hold \"" + member +
         "\", which the game does not know: it is not used";
}

TEST_F(SettingsCheckTest, NamesEachRecordAndMemberThatTheGameDoesNotRead) {
  // Known and unknown names stand side by side: "bucket" passes in silence where "buckett" is
  // reported. The expected warnings follow the order of the file, and a record that is unknown
  // gets one line, whatever it holds.
  const struct {
    std::string json;
    std::vector<std::string> warnings;
  } cases[] = {
      // What the game reads, in any case of letters, shipped or not, also a channel's own and a whole text.
      {R"({"BuildSet": {"PrivacyUrl": "https://example.com", "db": 500},
           "CloudStorage": {"china": {"bucket": "saves"}}, "AssetConfig": {"cdnUrl_AppRemote": ""},
           "BeaconAsset": {"AppKey": "k"}, "ZSDK/Android/TapTap/AnalyzeAsset": {"BuglyAppID": "b"},
           "AdConfig": {"NormalAdCD": 30}, "abmd5": "", "UserRecord": null, "Cfg/PermissionCfg": "{}"})",
       {}},
      {R"({"BuildSett": {"db": 500}, "ZSDK/Android/TapTap/BuildSet": {}, "AdmobAsset": {}})",
       {UnknownRecord("BuildSett"), UnknownRecord("ZSDK/Android/TapTap/BuildSet"),
        UnknownRecord("AdmobAsset")}},
      {R"({"CloudStorage": {"china": {"bucket": "", "buckett": ""}, "domian": ""},
           "ServerTime": {"secondCommerceSite": {"hosts": ["time.example.com"]}},
           "ZSDK/IOS_CN/BeaconAsset": {"AppKey": "", "Appkey2": ""}})",
       {UnknownMember("CloudStorage", "china.buckett"), UnknownMember("CloudStorage", "domian"),
        UnknownMember("ServerTime", "secondCommerceSite.hosts"),
        UnknownMember("ZSDK/IOS_CN/BeaconAsset", "Appkey2")}},
  };
  for (const auto& [json, warnings] : cases)
    EXPECT_THAT(WarningsFor(json), ElementsAreArray(warnings)) << json;
}

}  // namespace
