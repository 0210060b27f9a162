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
    EXPECT_THAT(failure, AnyOf("", HasSubstr('"' + name + '"')));
    EXPECT_THAT(Without(TakeErrors(), {name}), IsEmpty());
  }

  void ExpectNothingLost() {
    ASSERT_EQ(Try("config {}"), "");
    EXPECT_EQ(ReadMarks(), sound);
  }

  Json records;
  Marks sound;
};

TEST_F(OddSettings, AWrongValueAnywhereIsNamedOrDoesNoHarm) {
  const std::vector<Json>& values = OddValues();
  for (const auto& [name, record] : records.items()) {
    for (const Json::json_pointer& place : PlacesIn(record)) {
      const std::size_t first = vandal.Roll(values.size());
      for (int round = 0; round < std::min<int>(Rounds(1), std::ssize(values)); ++round) {
        StartWith(name, place, values[(first + round) % values.size()]);
      }
    }
    SCOPED_TRACE(name);
    ExpectNothingLost();
    SaveMarks(7);
  }
}

}  // namespace
