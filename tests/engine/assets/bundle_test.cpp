/*
 * Packs a small bundle with BundleWriter, then opens it whole, cut short, garbled or with false
 * sizes. The fixture keeps the same packed bytes in memory and in a file, so a test can damage a
 * copy or go through the path that reads from disk. Two kinds of failure are told apart: what
 * spoils the bundle as a whole throws on opening, with the bundle's name, while what spoils one
 * asset yields null and a logged error that TakeErrors collects. The last tests lay a settings
 * file over the packaged texts through Resources.
 */
#include "engine/assets/bundle.h"

#include <zip.h>

#include "engine/assets/asset_types.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/json/parse_json.h"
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

/// Lists `depth` levels deep.
std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

/// An archive of these entries, each deflated.
std::string ArchiveOf(const std::vector<std::pair<std::string, std::string>>& entries) {
  zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // Closing the archive gives up its reference to the source. This extra one keeps the memory
  // readable afterwards, until zip_source_free drops it.
  zip_source_keep(memory);
  zip_t* zip = zip_open_from_source(memory, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : entries) {
    // The zero at the end leaves the buffer with the caller, and libzip reads it no sooner than
    // zip_close, so `entries` must stay alive and unchanged until then.
    zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
  }
  zip_close(zip);
  // The size is known only now, because zip_close is what writes the archive.
  zip_stat_t stat;
  zip_source_stat(memory, &stat);
  std::string archive(stat.size, '\0');
  zip_source_open(memory);
  zip_source_read(memory, archive.data(), archive.size());
  zip_source_close(memory);
  zip_source_free(memory);
  return archive;
}

/// Makes the directory, and the entry's own header, say that `entry` holds `size` bytes.
void Declare(std::string& archive, std::string_view entry, std::uint32_t size) {
  // Zip numbers are little-endian, so the loop starts at the highest byte: 10 02 00 00 gives
  // 0x210. Without the cast to unsigned char, a byte from 0x80 up could extend its sign over the
  // bytes above it.
  const auto number = [&](std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(archive.at(at + i));
    return value;
  };
  const auto put = [&](std::size_t at) {
    for (int i = 0; i < 4; ++i) archive.at(at + i) = static_cast<char>(size >> (8 * i));
  };
  for (std::size_t at = archive.find("PK\1\2"); at != std::string::npos;
       at = archive.find("PK\1\2", at + 1)) {
    // In a directory record the name starts at byte 46, the unpacked size stands at 24 and the
    // position of the entry's own header at 42.
    if (archive.compare(at + 46, entry.size(), entry) != 0) continue;
    put(at + 24);
    // The entry's own header repeats the unpacked size at its byte 22. Both copies must agree, or
    // the archive would be at odds with itself and not merely untrue about the data.
    put(number(at + 42) + 22);
    return;
  }
  // FAIL returns from the function it stands in, which therefore has to return void. The calling
  // test runs on, marked as failed.
  FAIL() << "no entry " << entry;
}

// Holds one asset or more of each kind. `temp` comes from the base class, so `file` is ready when
// the constructor's body writes to it.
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

  // May be called more than once in a test: a later call lays its settings over the outcome of the
  // earlier one.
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
  // A name is looked up within its kind, so a sound's name finds no text.
  EXPECT_EQ(bundle->Load<TextAsset>("beep"), nullptr);

  const SpritePtr dot = bundle->Load<Sprite>("dot");
  EXPECT_EQ(dot->size, (Vec2{30, 20}));
  // The four numbers given to the writer are two corners, (0.25, 0) and (1, 0.5), not a corner and
  // a size.
  EXPECT_EQ(dot->ink, (Rect{{0.25f, 0}, {1, 0.5f}}));
  EXPECT_EQ(dot->border.top, 2);
}

TEST_F(BundleTest, ASpriteIsSharedAndLivesExactlyAsLongAsItsHolders) {
  BundlePtr bundle = Bundle::FromBytes("things", bytes);
  SpritePtr dot = bundle->Load<Sprite>("dot");
  // While someone holds the sprite, a second load hands out the same object.
  EXPECT_EQ(bundle->Load<Sprite>("dot"), dot);
  // A weak pointer watches the texture without prolonging its life. That it expires while the
  // bundle is still open shows that the bundle keeps no strong reference of its own.
  const std::weak_ptr<Texture> texture = dot->texture;
  dot.reset();
  EXPECT_TRUE(texture.expired());

  dot = bundle->Load<Sprite>("dot");
  // The sprite must carry what it needs to decode, since the bundle is gone before the pixels are
  // asked for.
  bundle.reset();
  EXPECT_EQ(dot->texture->Decode().width, 3);
}

TEST_F(BundleTest, ARequestMountsItsBundleForAsLongAsItLives) {
  {
    BundleRequest request(file);
    ASSERT_TRUE(request.IsDone());  // at once, because the clock is virtual
    EXPECT_NE(FindAsset<Sprite>("dot"), nullptr);
  }
  // The request's destructor has unmounted the bundle, so a search across the mounted ones comes
  // up empty.
  EXPECT_EQ(FindAsset<Sprite>("dot"), nullptr);

  // A failed request still counts as done. Callers have to look at bundle() or error() and can't
  // take IsDone for success.
  BundleRequest missing(temp / "absent");
  ASSERT_TRUE(missing.IsDone());
  EXPECT_EQ(missing.bundle(), nullptr);
  EXPECT_THAT(missing.error(), AllOf(HasSubstr("absent"), HasSubstr("No such file")));
}

TEST_F(BundleTest, ATruncatedBundleIsRefusedByName) {
  // A zip archive is found from the record at its very end, so even the loss of the last byte has
  // to be noticed.
  for (const std::size_t size : {std::size_t{0}, std::size_t{10}, bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_THAT([&] { Bundle::FromBytes("things", bytes.substr(0, size)); },
                ThrowsMessage<std::runtime_error>(HasSubstr("bundle things")));
  }
}

TEST_F(BundleTest, AGarbledAssetIsLoggedAndSparesTheOthers) {
  // The sound is stored without compression, which is why its text can be found in the archive.
  // One flipped bit leaves every length as it was, so it takes a checksum to notice it.
  bytes[bytes.find("sound's bytes")] ^= 1;
  const BundlePtr bundle = Bundle::FromBytes("things", bytes);
  EXPECT_EQ(bundle->Load<AudioClip>("beep"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("beep"), HasSubstr("things"))));
  EXPECT_NE(bundle->Load<Sprite>("dot"), nullptr);
}

// Three outcomes are allowed for each damaged byte: the bundle is refused, the note is null, or
// the note is intact because the damage lies elsewhere. A different text would mean that damage
// slipped through.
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
  // Discards what the damaged copies logged; which bytes lead to an error is not the point here.
  TakeErrors();
}

TEST_F(BundleTest, ABundleThatDeclaresMoreThanItsBoundsIsRefusedWhenItOpens) {
  constexpr auto kEntry = static_cast<std::uint32_t>(kLargestBundleEntry);
  // Takes its argument by value, so the fixture's bytes stay whole for the next case.
  const auto oneTooLarge = [](std::string bytes) {
    Declare(bytes, "sounds/beep.ogg", kEntry + 1);
    return bytes;
  };
  // Each of the five entries is exactly at the bound for one entry, so none is refused by itself.
  // It is their sum that goes past the bound for the whole content.
  const auto allTooLarge = [](std::string bytes) {
    for (const char* entry :
         {"index.json", "sprites/dot.pic", "sounds/beep.ogg", "texts/Host", "texts/Note"}) {
      Declare(bytes, entry, kEntry);
    }
    return bytes;
  };
  pack::BundleWriter crowded;
  // The loop runs one past the bound, and the writer adds index.json. With a bound of 10 that
  // would be 11 texts and 12 entries, hence the + 2 in the expected message.
  for (int i = 0; i <= static_cast<int>(kMostBundleEntries); ++i) crowded.AddText(std::to_string(i), "");
  const struct {
    std::string bytes, cause;
  } cases[] = {
      {oneTooLarge(bytes), fmt::format("declares {} bytes for sounds/beep.ogg", kEntry + 1)},
      {allTooLarge(bytes), fmt::format("more than the {} bytes allowed", kLargestBundleContent)},
      {crowded.Bytes(), fmt::format("holds {} entries, more than the", kMostBundleEntries + 2)},
      {ArchiveOf({{"index.json", Nested(kDeepestJson + 1)}}), "nested more than"},
  };
  for (const auto& [archive, cause] : cases) {
    EXPECT_THAT([&] { Bundle::FromBytes("things", archive); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bundle things"), HasSubstr(cause))));
  }
  // The bound itself is still allowed, and an entry that holds less than it declares, here 8
  // bytes, loads as usual.
  std::string atTheBound = bytes;
  Declare(atTheBound, "texts/Note", kEntry);
  EXPECT_EQ(Bundle::FromBytes("things", atTheBound)->Load<TextAsset>("Note")->text, "packaged");
}

TEST_F(BundleTest, AnEntryThatHoldsMoreThanItDeclaresIsDamaged) {
  pack::BundleWriter writer;
  writer.AddText("Zeros", std::string(1 << 20, '\0'));  // deflated, to a thousandth
  writer.AddSound("beep", "the sound's bytes");         // stored
  writer.AddText("Note", "packaged");
  std::string lying = writer.Bytes();
  // A megabyte of zeros now claims to be 1000 bytes. Bounds checked on opening rest on the
  // declared sizes, so reading must hold an entry to its own figure.
  Declare(lying, "texts/Zeros", 1000);
  Declare(lying, "sounds/beep.ogg", 3);
  const BundlePtr bundle = Bundle::FromBytes("things", lying);
  EXPECT_EQ(bundle->Load<TextAsset>("Zeros"), nullptr);
  EXPECT_EQ(bundle->Load<AudioClip>("beep"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Zeros"), HasSubstr("more than its entry declares")),
                                        AllOf(HasSubstr("beep"), HasSubstr("more than its entry declares"))));
  EXPECT_EQ(bundle->Load<TextAsset>("Note")->text, "packaged");

  // The index is needed to open the bundle at all, so the same lie throws here where an asset's
  // would be logged.
  Declare(lying, "index.json", 1);
  EXPECT_THAT([&] { Bundle::FromBytes("things", lying); },
              ThrowsMessage<std::runtime_error>(HasSubstr("index.json holds more than its entry declares")));
}

TEST_F(BundleTest, JsonNestedDeeperThanOutsideJsonMayBeIsDamaged) {
  pack::BundleWriter writer;
  // Below the list of nodes and the node.
  writer.AddTemplate("AtTheBound", R"([{"name": "Deep", "more": )" + Nested(kDeepestJson - 2) + "}]");
  // The list and the node are two levels: with a bound of 128 the template above reaches 2 + 126 =
  // 128, and this one 2 + 127 = 129.
  writer.AddTemplate("PastIt", R"([{"name": "Deep", "more": )" + Nested(kDeepestJson - 1) + "}]");
  const BundlePtr bundle = Bundle::FromBytes("things", writer.Bytes());
  EXPECT_NE(bundle->Load<Template>("AtTheBound"), nullptr);
  EXPECT_EQ(bundle->Load<Template>("PastIt"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("PastIt"), HasSubstr("nested more than 128 deep"))));
}

TEST_F(BundleTest, ATemplateThatHoldsNoListOfNodesIsDamaged) {
  pack::BundleWriter writer;
  // In turn: no list, an object in place of a list, a list without nodes, a list of something
  // else, and a list whose element is itself a list.
  const std::vector<std::string> cases = {"null", "{}", "[]", "[1]", R"([[{"name": "Nested"}]])"};
  for (std::size_t i = 0; i < cases.size(); ++i) writer.AddTemplate(std::to_string(i), cases[i]);
  const BundlePtr bundle = Bundle::FromBytes("things", writer.Bytes());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(bundle->Load<Template>(std::to_string(i)), nullptr) << cases[i];
    // Taken inside the loop, so that every case must account for exactly one error.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no list of nodes"))) << cases[i];
  }
}

TEST_F(BundleTest, APictureThatWouldUnpackPastTheBoundIsDamaged) {
  pack::BundleWriter writer;
  writer.AddSprite("vast", {.box = {0, 0, 1, 1}}, {PackPicture(Pixels::Blank(4097, 4097)), {0, 0, 1, 1}});
  // The archive opens without complaint; the size of the picture, 16,785,409 pixels, is judged
  // when the sprite is loaded.
  const BundlePtr bundle = Bundle::FromBytes("things", writer.Bytes());
  EXPECT_EQ(bundle->Load<Sprite>("vast"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("vast"), HasSubstr("4097x4097 pixels"))));
}

TEST_F(BundleTest, ResourcesWorkWithoutABundle) {
  // The fixture has written the file, but nothing has opened it for Resources.
  EXPECT_EQ(Resources::LoadSprite("dot"), nullptr);
  EXPECT_EQ(Resources::LoadText("Note"), std::nullopt);
  Resources::Override("Note", "mine");
  EXPECT_EQ(Resources::LoadText("Note"), "mine");
}

TEST_F(BundleTest, SettingsOverlayThePackagedTexts) {
  // Objects merge key by key, so `wait` turns from 5 to 1 while `tries` stays 3. A null removes
  // the text, and a plain string is stored without its quotes.
  OpenWithSettings(R"({"Host": {"limits": {"wait": 1}}, "Note": null, "New": {"a": 1}, "Plain": "text"})");
  EXPECT_EQ(Resources::LoadText("Host"), R"({"url":"","limits":{"tries":3,"wait":1}})");
  EXPECT_EQ(Resources::LoadText("Note"), std::nullopt);
  EXPECT_EQ(Resources::LoadText("New"), R"({"a":1})");
  EXPECT_EQ(Resources::LoadText("Plain"), "text");
  EXPECT_NE(FindAsset<Sprite>("dot"), nullptr);

  // The `wait` of 1 from the first settings survives. Nulls inside objects delete or add nothing,
  // even in a new object such as `more`, but a list replaces the old value whole and keeps its
  // nulls.
  OpenWithSettings(
      R"({"Host": {"url": null, "limits": {"tries": [1, {"a": null}], "more": {"b": null, "c": 2}},
                                "url2": null}, "New": [{"a": null}]})");
  EXPECT_EQ(Resources::LoadText("Host"), R"({"limits":{"tries":[1,{"a":null}],"wait":1,"more":{"c":2}}})");
  EXPECT_EQ(Resources::LoadText("New"), R"([{"a":null}])");
}

TEST_F(BundleTest, ABadSettingsFileIsNamedButNotQuoted) {
  // `secret` is a piece of the file that the message must not repeat, since settings may hold
  // keys. In the first two cases the file has no such piece, and the name of the file is what
  // counts.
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
