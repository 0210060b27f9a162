/*
 * Packs small content folders and loads the assets back from the bundles to check names, tables,
 * pixels and manifest. Each test first expects Pack to report no problem, since the bundles mean
 * little otherwise. The last test packs the same folder again and again and tells from file times
 * what was written anew.
 */
#include <array>

#include "core/crypto/digest.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/render/texture.h"
#include "pack_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Rgba = std::array<int, 4>;
using testing::ElementsAre;

Rgba PixelAt(const Pixels& pixels, int x, int y) {
  // Four bytes a pixel, row after row without padding: in a picture 10 wide, (2, 1) starts at byte
  // 48.
  const std::uint8_t* pixel = &pixels.rgba.at(4 * (y * pixels.width + x));
  return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST_F(PackTest, NoContentGivesEmptyBundles) {
  ASSERT_EQ(Pack(), "");
  // Without any source the table is still there, with an empty list.
  EXPECT_EQ(Open("gamedatas")->Load<TextAsset>("BagItems")->text, R"({"Infos":[]})");
  EXPECT_THAT(Open("textures")->Names<Sprite>(), ElementsAre());
  EXPECT_EQ(Open("resources")->Load<Font>("Default")->file, "a font");
}

TEST_F(PackTest, EverythingGoesIntoItsBundleInTheShapeThatTheGameReads) {
  Write("art/a.svg", kBrick);
  Write("art/resources/kit.svg", R"(<symbol id="kit" viewBox="0 0 8 8"/>)");
  Write("config/ads/Host.json", "{}");
  Write("sounds/beep.ogg", "beep");
  Write("templates/deep/Box.yaml", "");
  // Packed without a problem, yet not among the prefabs expected below, where only Box is listed,
  // by its file name without the folder.
  Write("templates/deep/piece.yaml", "");
  Write("templates/resources/Prefab/Toast.yaml", "");
  Write("texts/a.yaml", kText124);
  // The BagPop type comes out as "1" in the third column, a missing type as "0".
  Write("tables/items/a.yaml", "Box: {sprite: brick, type: BagPop}\nKey: {sprite: brick}");
  // The first entry under key 5 becomes the tip 5_1, its conditions are joined to "A,B", and its
  // picture list is drawn into one sprite, tip_5_1.
  Write("tables/tips/a.yaml", "5: [{title: 124, done: [A, B], picture: [brick, '->', brick]}]");
  ASSERT_EQ(Pack(), "");

  const auto table = [&](const char* name) { return Open("gamedatas")->Load<TextAsset>(name)->text; };
  EXPECT_EQ(table("LanguageText"), R"({"Infos":[{"Texts":["124","好","OK","はい","Ок","Oui","Ja","네"]}]})");
  EXPECT_EQ(table("BagItems"), R"({"Infos":[{"Texts":["Box","brick","1"]},{"Texts":["Key","brick","0"]}]})");
  EXPECT_EQ(table("TipConfig"), R"({"TipConfig":[{"ID":"5_1","PicName":"tip_5_1","UseGold":0,)"
                                R"("Condition":"A,B","InScene":"","TipLanguage":"124"}]})");
  EXPECT_THAT(Open("textures")->Names<Sprite>(), ElementsAre("brick", "tip_5_1"));
  EXPECT_THAT(Open("prefabs")->Names<Template>(), ElementsAre("Box"));
  EXPECT_THAT(Open("sounds")->Names<AudioClip>(), ElementsAre("beep"));
  EXPECT_THAT(Open("resources")->Names<Sprite>(), ElementsAre("kit"));
  EXPECT_THAT(Open("resources")->Names<Template>(), ElementsAre("Prefab/Toast"));
  // Files under config keep their folder in the asset name, so this one is "ads/Host".
  EXPECT_THAT(Open("resources")->Names<TextAsset>(), ElementsAre("abmd5", "ads/Host"));

  // The manifest exists twice, as a file beside the bundles and as a text in resources, and both
  // must agree. It lists a bundle as its name, an underscore and the MD5 of its file.
  const std::string manifest = ReadWholeFile(options.out / "Android/abmd5");
  EXPECT_EQ(Open("resources")->Load<TextAsset>("abmd5")->text, manifest);
  EXPECT_THAT(
      manifest,
      testing::HasSubstr(",sounds_" + Zelvik::Md5Hex(ReadWholeFile(options.out / "Android/sounds")) + ","));

  const SpritePtr tip = Open("textures")->Load<Sprite>("tip_5_1");
  const Pixels row = tip->texture->Decode();
  EXPECT_EQ(tip->size, (Vec2{520, 300}));
  EXPECT_NEAR(tip->ink.Center().x, 0.5, 0.01);
  // Samples the row near both ends, where the red bricks are, and in the middle, where the arrow
  // is.
  EXPECT_EQ(PixelAt(row, 20, row.height / 2), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(row, row.width / 2, row.height / 2), (Rgba{0xff, 0xc9, 0x3c, 255}));
  EXPECT_EQ(PixelAt(row, row.width - 20, row.height / 2), (Rgba{255, 0, 0, 255}));
}

TEST_F(PackTest, ASpriteIsTrimmedToItsInkWhoseColourBleedsIntoTheRim) {
  Write("art/parts.svg",
        R"(<defs><rect id="tile" width="32" height="16" fill="currentColor" class="far"/></defs>
                            <symbol id="tiny" viewBox="0 0 1 1" data-bleed=""><use href="#tile"/></symbol>)");
  Write("art/a.svg", R"(<symbol id="corner" viewBox="-64 -64 128 128">
                          <use href="#tiny" y="-32" color="#00ff00"/></symbol>
                        <symbol id="sliced" viewBox="-64 -64 128 128" data-slice="9"><use href="#tile"/></symbol>)");
  ASSERT_EQ(Pack(), "");

  const SpritePtr corner = Open("textures")->Load<Sprite>("corner");
  const Pixels pixels = corner->texture->Decode();
  // 128 units are drawn 216 pixels wide, and the rim is 2 of those pixels, given as a share of the
  // whole.
  constexpr float kRim = 2.f / 216;
  EXPECT_EQ(corner->size, (Vec2{128, 128}));
  // The tile starts at x 0, the middle of -64 to 64, hence 0.5. Its top at y -32 is a quarter
  // down, and as ink is measured upwards that gives 0.75.
  EXPECT_FLOAT_EQ(corner->ink.min.x, 0.5f - kRim);
  EXPECT_FLOAT_EQ(corner->ink.max.y, 0.75f + kRim);
  // The tile's 32 of 128 units make 54 of 216 pixels, plus 2 rim pixels on either side.
  EXPECT_EQ(pixels.width, 54 + 4);
  EXPECT_EQ(PixelAt(pixels, 2, 2), (Rgba{0, 255, 0, 255}));
  // The rim is transparent but still green, so blending between neighbouring pixels brings in no
  // other colour.
  EXPECT_EQ(PixelAt(pixels, pixels.width - 1, 0), (Rgba{0, 255, 0, 0}));
  // A sliced sprite keeps its full 216 pixels, although its tile covers only a quarter of the
  // width.
  EXPECT_EQ(Open("textures")->Load<Sprite>("sliced")->texture->Decode().width, 216);
}

TEST_F(PackTest, OnlyWhatAChangeTouchesIsMadeAgain) {
  const auto dye = [&](const std::string& color) {
    Write("art/parts.svg",
          "<defs><rect id='tile' width='8' height='8' class='far' fill='" + color + "'/></defs>");
    EXPECT_EQ(Pack(), "");
    return PixelAt(Open("textures")->Load<Sprite>("user")->texture->Decode(), 4, 4);
  };
  Write("art/a.svg",
        kBrick + std::string(R"(<symbol id="user" viewBox="0 0 8 8"><use href="#tile"/></symbol>)"));
  // Fills the cache and the bundles, so that the runs below have something to reuse.
  dye("red");
  const auto longAgo = fs::last_write_time(options.font) - std::chrono::hours(1);
  const auto rewrittenBy = [&](const std::string& color, Rgba expected) {
    std::vector<fs::path> before = pack::FilesUnder(temp.path(), "");
    // Every listed file gets the same old time, so one with another time afterwards was written by
    // this run.
    for (const fs::path& file : before) fs::last_write_time(file, longAgo);
    EXPECT_EQ(dye(color), expected);
    std::vector<std::string> names;
    for (const fs::path& file : pack::FilesUnder(temp.path(), "")) {
      // Files in the cache's bundles folder are left out of the count, and those directly in the
      // cache go under one common name.
      if (fs::last_write_time(file) == longAgo || file.parent_path() == options.cache / "bundles") continue;
      names.push_back(file.parent_path() == options.cache ? "a raster" : file.filename());
    }
    return names;
  };
  EXPECT_THAT(rewrittenBy("red", {255, 0, 0, 255}), ElementsAre());
  // The new colour alters only the `user` sprite, hence one raster. Its bundle changes, with it
  // the MD5 in abmd5, and so resources, which holds a copy of abmd5; `brick` is not drawn again.
  EXPECT_THAT(rewrittenBy("blue", {0, 0, 255, 255}),
              ElementsAre("abmd5", "textures", "resources", "a raster"));

  // Cutting the cached files short makes both rasters, `brick` and `user`, be drawn again, while
  // the bundles in the output folder stay untouched.
  for (const fs::path& file : pack::FilesUnder(options.cache, ""))
    fs::resize_file(file, fs::file_size(file) - 9);
  EXPECT_THAT(rewrittenBy("blue", {0, 0, 255, 255}), ElementsAre("a raster", "a raster"));
  // A damaged bundle is restored alone: its content is as before, so the manifest and resources
  // still fit.
  fs::resize_file(options.out / "Android/textures", 50);
  EXPECT_THAT(rewrittenBy("blue", {0, 0, 255, 255}), ElementsAre("textures"));
}

}  // namespace
}  // namespace engine
