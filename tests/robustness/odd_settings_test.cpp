/*
 * Starts the game with settings in which a single value has been replaced, and checks that it
 * copes and loses no saved marks. SetUp collects the packaged records and saves marks to compare
 * with; the tests then pass an altered copy of one record at a time to the game through a script's
 * config line. Warnings are counted only in the log lines added since linesBefore was taken, so it
 * must be set before each such start.
 */
#include "assets/asset_config.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/bundle.h"
#include "rough_test.h"

namespace {

using namespace testing;
using namespace engine;

class OddSettings : public RoughTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(Try("restart"), "");
    SaveMarks(7);
    sound = ReadMarks();
    const BundlePtr resources = Bundle::Open(ShippedFolder() / "resources");
    for (const std::string& name : resources->Names<TextAsset>()) {
      // Not every text need be JSON: without exceptions, a failed parse gives a discarded value,
      // which is no object and is left out.
      const Json record = Json::parse(resources->Load<TextAsset>(name)->text, nullptr, false);
      if (record.is_object()) records[name] = record;
    }
    ASSERT_TRUE(records.contains("BuildSet"));
  }

  /// The game either refuses to start and names the record, or runs. With sound settings all is there again.
  void StartWith(const std::string& name, const Json::json_pointer& place, const Json& odd) {
    SCOPED_TRACE(name + place.to_string() + " = " + odd.dump());
    Json settings{{name, records[name]}};
    settings[name][place] = odd;
    const std::string failure =
        Try("config " + settings.dump() + "\nwait 4\nmission 5\nbackground\nforeground");
    // The quotes belong to the match, so that a longer name which merely contains this one does
    // not count.
    EXPECT_THAT(failure, AnyOf("", HasSubstr('"' + name + '"')));
    EXPECT_THAT(Without(TakeErrors(), {name}), IsEmpty());
  }

  /// The warnings that named the record as being of the wrong kind, since the last restart.
  std::size_t WrongKindWarnings(const std::string& name) {
    const std::vector<std::string> lines = LogLines();
    return std::ranges::count_if(lines.begin() + std::ssize(linesBefore), lines.end(),
                                 [&](const std::string& l) {
                                   return l.find('"' + name + "\" hold a value of the wrong kind") != l.npos;
                                 });
  }

  /// Starts and plays with that value, which is of another kind than the packaged one.
  std::size_t StartWithWrongKind(const std::string& name, const Json::json_pointer& place) {
    const Json& packaged = records[name][place];
    // A string becomes 5, a boolean "yes", and everything else, be it a number, a list or an
    // object, "abc".
    const Json wrong = packaged.is_string() ? Json(5) : packaged.is_boolean() ? Json("yes") : Json("abc");
    SCOPED_TRACE(name + place.to_string() + " = " + wrong.dump());
    Json settings{{name, records[name]}};
    // An empty place points at the record itself, so then the whole record is replaced.
    settings[name][place] = wrong;
    linesBefore = LogLines();
    EXPECT_EQ(Try("config " + settings.dump() + "\nwait 4\nmission 5\nbackground\nforeground"), "");
    // A record that counts as missing may be named as an error, as when it is missing.
    EXPECT_THAT(Without(TakeErrors(), {name}), IsEmpty());
    const std::size_t warnings = WrongKindWarnings(name);
    EXPECT_LE(warnings, 1u) << "one warning is enough";
    return warnings;
  }

  void ExpectNothingLost() {
    // Starts without any replaced settings, so that a difference in the marks comes from damage
    // done earlier, not from a value still in force.
    ASSERT_EQ(Try("config {}"), "");
    EXPECT_EQ(ReadMarks(), sound);
  }

  Json records;
  Marks sound;
  std::vector<std::string> linesBefore;
};

TEST_F(OddSettings, AWrongValueAnywhereIsNamedOrDoesNoHarm) {
  const std::vector<Json>& values = OddValues();
  for (const auto& [name, record] : records.items()) {
    for (const Json::json_pointer& place : PlacesIn(record)) {
      const std::size_t first = vandal.Roll(values.size());
      // Takes neighbouring values from a random start and wraps around: of 5 values, a start at 3
      // and three rounds give 3, 4 and 0. The cap keeps a value from being tried twice.
      for (int round = 0; round < std::min<int>(Rounds(1), std::ssize(values)); ++round) {
        StartWith(name, place, values[(first + round) % values.size()]);
      }
    }
    SCOPED_TRACE(name);
    ExpectNothingLost();
    SaveMarks(7);
  }
}

TEST_F(OddSettings, AValueOfTheWrongKindAnywhereIsNamedAtMostOnceAndStopsNothing) {
  for (const auto& [name, record] : records.items()) {
    for (const Json::json_pointer& place : PlacesIn(record)) {
      // A packaged null has no kind that another value could differ from.
      if (!record[place].is_null()) StartWithWrongKind(name, place);
    }
  }
  ExpectNothingLost();
}

TEST_F(OddSettings, ARecordOfTheWrongKindThatStartUpReadsIsNamedOnce) {
  const struct {
    std::string name, place;
  } cases[] = {
      {"Host", "/versionCode"},
      {"Host", "/packageName"},
      {"Host", ""},
      {"GameLink", "/HYKB"},
      {"IdentityService", "/checkHost"},
      {"MakerLinks", "/Weibo"},
      {"UserRecord", "/key"},
      {"AssetConfig", "/cdnUrl_AppRemote"},
  };
  for (const auto& [name, place] : cases) {
    ASSERT_TRUE(records.contains(name));
    // Looking up a missing place in a record that may be changed would add it as null, and the
    // case would then test a value that was never packaged.
    ASSERT_TRUE(place.empty() || records[name].contains(Json::json_pointer(place))) << name << place;
    EXPECT_EQ(StartWithWrongKind(name, Json::json_pointer(place)), 1u) << name << place;
  }
}

TEST_F(OddSettings, AKeyOrAnAddressOfTheWrongKindGivesWayToThePackagedOne) {
  const std::string address = R"("AssetConfig": {"cdnUrl_AppRemote": 5})";
  // The four rounds save 9 to 12. Each differs from the 7 of SetUp and from the others, so reading
  // it back proves that this round's save arrived.
  int mark = 8;
  // The key as a number, the key in a list, and the whole record as a number and as a string that
  // looks like the start of an object.
  for (const char* record : {R"({"key": 5})", R"({"key": ["DoorstepDevKey01"]})", "5", R"("{")"}) {
    SCOPED_TRACE(record);
    linesBefore = LogLines();
    // A minute at the title saves the record again and again.
    ASSERT_EQ(Try("config {" + address + R"(, "UserRecord": )" + record + "}\nwait 60"), "");
    EXPECT_EQ(Zelvik::AssetConfig::Current().cdnUrl_AppRemote,
              records["AssetConfig"]["cdnUrl_AppRemote"].get<std::string>());
    SaveMarks(++mark);
    // Still one, although the record was in use through a minute of repeated saves.
    EXPECT_EQ(WrongKindWarnings("UserRecord"), 1u);
    EXPECT_EQ(WrongKindWarnings("AssetConfig"), 1u);
    const std::vector<std::string> lines = LogLines();
    EXPECT_THAT(std::vector(lines.begin() + std::ssize(linesBefore), lines.end()),
                Not(Contains(HasSubstr("not saved"))));
    // This start has the packaged key again, so it can read the mark only if the odd key was not
    // used for saving.
    ASSERT_EQ(Try("config {}"), "");
    EXPECT_EQ(ReadMarks()["zelvik/zelvik.data"], mark) << "saved under the packaged key";
  }
}

}  // namespace
