#include "engine/assets/bundle.h"

#include "engine/assets/asset_types.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/render/packed_picture.h"
#include "engine/storage/files.h"
#include "pack/bundle_writer.h"
#include "support/app_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class BundleTest : public AppTest {
 protected:
  BundleTest() {
    pack::BundleWriter writer;
    writer.AddSprite("dot", {.box = {0, 0, 30, 20}, .slice = {{1, 2, 3, 4}}},
                     {PackPicture(Pixels::Blank(3, 2)), {0.25, 0, 1, 0.5}});
    writer.AddSound("beep", "the sound's bytes");
    writer.AddTemplate("Prefab/Empty", R"([{"name": "Empty"}])");
    writer.AddText("Host", R"({"url": "", "limits": {"tries": 3, "wait": 5}})");
    writer.AddText("Note", "packaged");
    bytes = writer.Bytes();
    WriteFileAtomically(file, bytes);
  }

  void OpenWithSettings(std::string_view json) {
    WriteFileAtomically(temp / "settings.json", json);
    Resources::Open(file, temp / "settings.json");
  }

  std::string bytes;
  const std::filesystem::path file = temp / "things";
};

TEST_F(BundleTest, GivesEachAssetByKindAndName) {
  const BundlePtr bundle = Bundle::Open(file);
  EXPECT_EQ(bundle->Load<AudioClip>("beep")->ogg, "the sound's bytes");
  EXPECT_THAT(bundle->Names<Template>(), ElementsAre("Prefab/Empty"));
  EXPECT_EQ(bundle->Load<TextAsset>("beep"), nullptr);

  const SpritePtr dot = bundle->Load<Sprite>("dot");
  EXPECT_EQ(dot->size, (Vec2{30, 20}));
  EXPECT_EQ(dot->ink, (Rect{{0.25f, 0}, {1, 0.5f}}));
  EXPECT_EQ(dot->border.top, 2);
}

TEST_F(BundleTest, ASpriteIsSharedAndLivesExactlyAsLongAsItsHolders) {
  BundlePtr bundle = Bundle::FromBytes("things", bytes);
  SpritePtr dot = bundle->Load<Sprite>("dot");
  EXPECT_EQ(bundle->Load<Sprite>("dot"), dot);
  const std::weak_ptr<Texture> texture = dot->texture;
  dot.reset();
  EXPECT_TRUE(texture.expired());

  dot = bundle->Load<Sprite>("dot");
  bundle.reset();
  EXPECT_EQ(dot->texture->Decode().width, 3);
}

TEST_F(BundleTest, ARequestMountsItsBundleForAsLongAsItLives) {
  {
    BundleRequest request(file);
    ASSERT_TRUE(request.IsDone());  // at once, because the clock is virtual
    EXPECT_NE(FindAsset<Sprite>("dot"), nullptr);
  }
  EXPECT_EQ(FindAsset<Sprite>("dot"), nullptr);

  BundleRequest missing(temp / "absent");
  ASSERT_TRUE(missing.IsDone());
  EXPECT_EQ(missing.bundle(), nullptr);
  EXPECT_THAT(missing.error(), AllOf(HasSubstr("absent"), HasSubstr("No such file")));
}

TEST_F(BundleTest, ATruncatedBundleIsRefusedByName) {
  for (const std::size_t size : {std::size_t{0}, std::size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_THAT([&] { Bundle::FromBytes("things", bytes.substr(0, size)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("bundle things")));
  }
}

TEST_F(BundleTest, AGarbledAssetIsLoggedAndSparesTheOthers) {
  bytes[bytes.find("sound's bytes")] ^= 1;
  const BundlePtr bundle = Bundle::FromBytes("things", bytes);
  EXPECT_EQ(bundle->Load<AudioClip>("beep"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("beep"), HasSubstr("things"))));
  EXPECT_NE(bundle->Load<Sprite>("dot"), nullptr);
}

TEST_F(BundleTest, NoGarbledByteYieldsWrongContent) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::string garbled = bytes;
    garbled[i] = static_cast<char>(~garbled[i]);
    try {
      const TextAssetPtr note = Bundle::FromBytes("things", garbled)->Load<TextAsset>("Note");
      EXPECT_TRUE(!note || note->text == "packaged") << "byte " << i;
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), HasSubstr("bundle things"));
    }
  }
  TakeErrors();
}

TEST_F(BundleTest, ResourcesWorkWithoutABundle) {
  EXPECT_EQ(Resources::LoadSprite("dot"), nullptr);
  EXPECT_EQ(Resources::LoadText("Note"), std::nullopt);
  Resources::Override("Note", "mine");
  EXPECT_EQ(Resources::LoadText("Note"), "mine");
}

TEST_F(BundleTest, SettingsOverlayThePackagedTexts) {
  OpenWithSettings(R"({"Host": {"limits": {"wait": 1}}, "Note": null, "New": {"a": 1}, "Plain": "text"})");
  EXPECT_EQ(Resources::LoadText("Host"), R"({"url":"","limits":{"tries":3,"wait":1}})");
  EXPECT_EQ(Resources::LoadText("Note"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("New"), R"({"a":1})");
  EXPECT_EQ(Resources::LoadText("Plain"), "text");
  EXPECT_NE(FindAsset<Sprite>("dot"), nullptr);

  OpenWithSettings(
      R"({"Host": {"url": null, "limits": {"tries": [1, {"a": null}], "more": {"b": null, "c": 2}},
                                "url2": null}, "New": [{"a": null}]})");
  EXPECT_EQ(Resources::LoadText("Host"), R"({"limits":{"tries":[1,{"a":null}],"wait":1,"more":{"c":2}}})");
  EXPECT_EQ(Resources::LoadText("New"), R"([{"a":null}])");
}

TEST_F(BundleTest, ABadSettingsFileIsNamedButNotQuoted) {
  const struct {
    std::string json, secret;
  } cases[] = {{"", "secret"},
               {"[]", "secret"},
               {R"({"key": "secret)", "secret"},
               {R"({"key": 31415e400})", "31415"},
               {R"({"key": )" + std::string(129, '[') + std::string(129, ']') + "}", "key"}};
  for (const auto& [json, secret] : cases) {
    EXPECT_THAT([&] { OpenWithSettings(json); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("settings.json"), Not(HasSubstr(secret)))))
        << json;
  }
  EXPECT_THAT([&] { Resources::Open(file, temp / "absent.json"); },
              ThrowsMessage<std::runtime_error>(HasSubstr("absent.json: No such file")));
}

}  // namespace
}  // namespace engine
