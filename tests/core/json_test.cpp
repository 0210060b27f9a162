/*
 * Tests JSON in both directions: records and maps through JsonUtil, the parser itself, and the
 * save-file shapes of Serialization. Input that does not fit gives an empty result from JsonUtil
 * but an exception from Serialization. Expected texts are compared whole, so the order of names
 * counts as well.
 */
#include "core/collections/collection_helpers.h"
#include "core/json/json_util.h"
#include "core/json/serialization.h"
#include "engine/json/parse_json.h"
#include "engine/reflect/declare.h"
#include "support/app_test.h"

namespace Zelvik {

struct Parcel {
  // Two fields that differ just in case show whether an exact match is preferred. The default of 3
  // shows when a field was left untouched.
  int weight = 3;
  int Weight = 0;
  std::string label;
};
RECORD(Parcel) { FIELDS(weight, Weight, label); }

namespace {

using testing::ElementsAre;
using testing::StartsWith;
using JsonTest = AppTest;
using SavedMap = Serialization<std::string, std::string>;
using SavedList = Serialization<std::string>;

TEST_F(JsonTest, AKeyMatchesExactlyElseInAnyCase) {
  // "Weight" matches its field exactly, so weight keeps 3. "LABEL" has no exact match and falls to
  // label, and "extra" is ignored. The text is plain JSON and is read although a key is passed.
  const auto parcel = JsonUtil::FromJson<Parcel>(R"({"Weight":1,"LABEL":"fragile","extra":[]})", "", "key");
  ASSERT_TRUE(parcel);
  EXPECT_EQ(JsonUtil::ToJson(parcel), R"({"weight":3,"Weight":1,"label":"fragile"})");
}

TEST_F(JsonTest, WhatDoesNotFitGivesNothingButWhatDoesNotDecryptThrows) {
  for (const char* text : {"", "null", "[]", "{", R"({"weight":"heavy"})", R"({"weight":5000000000})",
                           R"({"weight":true})", R"({"label":5})"}) {
    EXPECT_FALSE(JsonUtil::FromJson<Parcel>(text)) << text;
  }
  // With a key, text that is neither JSON nor decryptable throws instead of giving an empty
  // result.
  EXPECT_ANY_THROW(JsonUtil::FromJson<Parcel>("AAAA", "", "0123456789abcdef"));
  // A number becomes text in a text map, but a nested object is refused.
  EXPECT_EQ(JsonUtil::FromJson<TextMap>(R"({"b":"x","a":12})"), (TextMap{{"b", "x"}, {"a", "12"}}));
  EXPECT_FALSE(JsonUtil::FromJson<TextMap>(R"({"a":{}})"));
  EXPECT_FALSE(JsonUtil::FromJson<TextMap>(R"(["a"])"));
}

TEST_F(JsonTest, NestingWithoutEndIsDamageAndNoCrash) {
  // The brackets and the escaped quote inside the label must not count towards the depth. The
  // empty target makes the text fit SavedList too, so depth is the one reason left to refuse it.
  const auto nested = [](int depth) {
    return R"({"extra":)" + std::string(depth, '[') + std::string(depth, ']') +
           R"(,"label":"[\"[","target":[]})";
  };
  EXPECT_TRUE(JsonUtil::FromJson<Parcel>(nested(50)));
  EXPECT_TRUE(JsonUtil::FromJson<Parcel>(nested(kDeepestJson - 1)));  // with the outermost object
  EXPECT_FALSE(JsonUtil::FromJson<Parcel>(nested(kDeepestJson)));
  EXPECT_FALSE(JsonUtil::FromJson<Parcel>(nested(200'000)));
  EXPECT_ANY_THROW(SavedList::FromJson(nested(200'000)));
}

TEST_F(JsonTest, ANameGivenTwiceKeepsItsFirstPlaceAndItsLastValue) {
  // The last value replaces the earlier one whole, without merging: b keeps its first place but
  // holds just z.
  EXPECT_EQ(ParseJson(R"({"b":1,"a":{"y":1,"x":2,"y":[3]},"c":0,"b":{"z":4},"a":5})").dump(),
            R"({"b":{"z":4},"a":5,"c":0})");
  EXPECT_EQ(ParseJson(R"([{"x":1,"x":2},{"x":3}])").dump(), R"([{"x":2},{"x":3}])");
}

TEST_F(JsonTest, WritingIndentsOnRequestAndReportsItsFailures) {
  const TextMap map{{"a", "1"}}, malformed{{"a", "\xff"}};
  EXPECT_EQ(JsonUtil::ToJson(map, true), "{\n  \"a\": \"1\"\n}");
  // The last flag turns indenting off again.
  EXPECT_EQ(JsonUtil::ToJson(map, true, "", true), R"({"a":"1"})");
  // The byte 0xFF is not valid UTF-8, so the map cannot be written. The tag passed in starts the
  // message.
  EXPECT_THAT([&] { JsonUtil::ToJson(malformed, false, "Save"); },
              testing::ThrowsMessage<std::runtime_error>(StartsWith("[Save]--对象转成json字符串 异常--")));
  EXPECT_EQ(JsonUtil::ToJson(std::optional<Parcel>()), "");
  EXPECT_THAT(LogLines(), ElementsAre("--------JsonUtil.ToJson object is NULL--------"));

  EXPECT_EQ(SceneExtensions::CloneObj(map), map);
  EXPECT_FALSE(SceneExtensions::CloneObj(malformed));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Clone 失败 ")));
}

TEST_F(JsonTest, SaveFilesKeepTheirShapeAndOrder) {
  const TextMap map{{"z", "1"}, {"a", "\"2\""}};
  const std::string text = R"({"keys":["z","a"],"values":["1","\"2\""]})";
  EXPECT_EQ(SavedMap(map).ToJson(), text);
  EXPECT_EQ(SavedMap::FromJson(text).target, map);
  EXPECT_EQ(SavedMap(TextMap()).ToJson(), R"({"keys":[],"values":[]})");
  // Pairs are formed up to the shorter list, so the second "a" has no value and is dropped. With
  // two values, as below, the repeated key counts as damage and throws.
  EXPECT_EQ(SavedMap::FromJson(R"({"keys":["a","a"],"values":["1"]})").target, (TextMap{{"a", "1"}}));
  EXPECT_EQ(SavedList::FromJson(R"({ "target": ["5_1", "2_1"] })").ToJson(), R"({"target":["5_1","2_1"]})");

  for (const char* damaged : {"", "[]", "{}", R"({"keys":["a","a"],"values":["1","2"]})"}) {
    EXPECT_ANY_THROW(SavedMap::FromJson(damaged)) << damaged;
  }
}

}  // namespace
}  // namespace Zelvik
