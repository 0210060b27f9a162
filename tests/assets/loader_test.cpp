/*
 * Tests the loader from bundle requests to asset lookups, through Asset and ABMgr. Most tests use
 * small bundles written to a temporary folder, in which each text reads as the name of its bundle,
 * so a result tells where it came from. Callbacks append marks to a shared trace, which records
 * both their order and their number. Loads advance as frames are stepped, so what a test checks
 * before it awaits them is the state while requests are still running. The last fixture uses the
 * real shipped bundles.
 */
#include "assets/ab_mgr.h"
#include "assets/asset_pack.h"
#include "assets/asset_utility.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/resources.h"
#include "engine/assets/sprite.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "pack/bundle_writer.h"
#include "support/app_test.h"

namespace Zelvik {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Names = Asset::Names;

/// A bundle with one text of its own and one that all have; both read as its name.
std::string BundleOf(const std::string& name) {
  pack::BundleWriter writer;
  writer.AddText("only_" + name, name);
  writer.AddText("shared", name);
  return writer.Bytes();
}

// `shipped` is declared before `folder` because members are built in that order and `folder` is
// derived from it. The constructor body then fills both.
struct SmallBundles {
  SmallBundles() {
    WriteFileAtomically(shipped / "resources", BundleOf("resources"));
    for (const char* name : {"a", "b", "c", "d"}) WriteFileAtomically(folder / name, BundleOf(name));
  }

  TempFolder shipped;
  const fs::path folder = shipped / "Android";
};

class BundleUser : public AppTest {
 protected:
  using AppTest::AppTest;

  // Stepping frames is what moves a routine on. A failed ASSERT leaves just this helper, and the
  // test goes on after it.
  void Await(const Routine& routine) {
    ASSERT_TRUE(StepUntil([&] { return !routine.IsRunning(); }));
  }
  void AwaitLoads() {
    ASSERT_TRUE(StepUntil([] { return !Asset::IsAnyLoading(); }));
  }
  Action Note(char mark) {
    return [this, mark] { trace += mark; };
  }

  std::string trace;
};

// SmallBundles is the first base, so its folder is filled before BundleUser receives the path and
// starts the app on it.
class LoaderTest : protected SmallBundles, public BundleUser {
 protected:
  LoaderTest() : BundleUser(shipped.path()) {}

  static std::string TextOf(const std::string& bundle, const std::string& name) {
    const TextAssetPtr text = Asset::LoadAsset<TextAsset>(bundle, name);
    return text ? text->text : "none";
  }
};

TEST_F(LoaderTest, BeforeInitNothingLoadsOrCallsBack) {
  Asset::LoadABAsync("a", Note('!'));
  EXPECT_EQ(TextOf("a", "shared"), "none");
  Await(Asset::Init());
  // Stepping on after Init shows that the early request was dropped and not kept for later.
  Frames(3);
  EXPECT_FALSE(Asset::HasAb("a"));
  EXPECT_EQ(trace, "");
}

TEST_F(LoaderTest, CallersOfOneBundleShareItsRequestAndLaterOnesAreAnsweredAtOnce) {
  Await(Asset::Init());
  Asset::OnHideResLoad() = [&](bool shown) { trace += shown ? 'H' : 'h'; };
  Asset::LoadABAsync("a", true, Note('1'));
  Asset::LoadABAsync("A", Note('2'));
  // Names are put in lower case, and blanks and repetitions are dropped, so this list asks for "a"
  // and "b" and joins the running request for "a".
  Asset::LoadABAsync(Names{"a", "", "B", "a"}, Note('3'));
  // The names are listed as soon as they are requested; nothing has finished loading at this
  // point.
  EXPECT_THAT(Asset::GetLoadedABNames(), ElementsAre("a", "b"));
  EXPECT_THAT(LogLines(), Contains("==a 正在加载中..."));
  EXPECT_EQ(trace, "");
  AwaitLoads();
  // When "a" completes, the hide event comes first, with the `true` of the first caller, then both
  // its callbacks. "b" follows with `false`, and the list's callback waits for both.
  EXPECT_EQ(trace, "H12h3");
  EXPECT_THAT(Scene::Find("[AssetRequest]")->children(), IsEmpty());

  // A second Init keeps the loaded bundles. The three calls below answer before another frame
  // runs, including the lists that hold no usable name.
  Await(Asset::Init());
  for (const Names& names : {Names{"a", "b"}, Names{}, Names{""}}) Asset::LoadABAsync(names, Note('.'));
  EXPECT_EQ(trace, "H12h3...");
}

TEST_F(LoaderTest, AMissingOrTruncatedBundleCompletesAsAFailedLoadAndMayBeTriedAgain) {
  fs::resize_file(folder / "b", fs::file_size(folder / "b") / 2);
  Await(Asset::Init());
  // The list completes even though two of its members fail, and the second callback stays silent.
  // Callers therefore have to ask HasAb for each bundle.
  Asset::LoadABAsync(Names{"a", "b", "missing"}, Note('c'), Note('!'));
  AwaitLoads();
  EXPECT_EQ(trace, "c");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("==AssetBundle [b] 未能加载成功!", "==AssetBundle [missing] 未能加载成功!"));
  EXPECT_TRUE(Asset::HasAb("a"));
  EXPECT_FALSE(Asset::HasAb("b") || Asset::GetAssetBundle("b"));

  WriteFileAtomically(folder / "b", BundleOf("b"));
  // This overload takes the list by reference and rewrites it, so "B" comes back as "b".
  Names names = {"B"};
  Await(Asset::LoadAb(names));
  EXPECT_THAT(names, ElementsAre("b"));
  EXPECT_TRUE(Asset::HasAb("b"));
}

TEST_F(LoaderTest, AFourthRequestStartsWhenOneOfThreeCompletesBeforeItsCallbacks) {
  AssetConfig& config = AssetConfig::Current();
  config.requestType = AssetRequestEnum::Remote;  // for its limit
  Await(Asset::Init());
  // The limit of three was taken during Init, so it stays while the requests themselves read local
  // files.
  config.requestType = AssetRequestEnum::Builtin;
  config.ShowLog = true;

  const std::string startOfD = "AssetRequest_Builtin->开始加载AB:d";
  Asset::LoadABAsync("a", [&] {
    // The slot of "a" is freed and "d" is started before the callbacks of "a" run, so the log line
    // is already there.
    EXPECT_THAT(LogLines(), Contains(startOfD));
    // The exception ends as a logged error and must not hold up the remaining requests.
    throw std::runtime_error("the caller's fault");
  });
  Asset::LoadABAsync(Names{"b", "c", "d"}, Note('c'));
  // A request that is still waiting for a slot counts as loading too.
  EXPECT_TRUE(Asset::IsLoading("d"));
  EXPECT_THAT(LogLines(), Not(Contains(startOfD)));
  AwaitLoads();
  EXPECT_EQ(trace, "c");
  EXPECT_TRUE(Asset::HasAb("a"));
  EXPECT_THAT(TakeErrors(), ElementsAre("the caller's fault"));
}

TEST_F(LoaderTest, AnAssetComesFromTheNamedBundleElseFromAnyInLoadingOrder) {
  Await(Asset::Init());
  // The loading order matters for the third lookup: "d" is not loaded, all three loaded bundles
  // have "shared", and the first loaded, "c", supplies it.
  for (const char* name : {"c", "a", "b"}) Await(Asset::LoadAb(name));
  EXPECT_EQ(TextOf("B", "shared"), "b");
  EXPECT_EQ(TextOf("b", "only_a"), "a");
  EXPECT_EQ(TextOf("d", "shared"), "c");
  EXPECT_EQ(TextOf("b", "nothing"), "none");
  EXPECT_THAT(TakeErrors(), IsEmpty());

  Asset::Unload("C", true);
  // Destroying the node takes "a" away without going through Unload. It then gets a different
  // error from "c", and its lookup gives nothing although "b" still has a "shared".
  Scene::Find("[ABGroup]")->FindChild("a")->DestroyNow();
  EXPECT_EQ(TextOf("c", "only_c"), "none");
  EXPECT_EQ(TextOf("a", "shared"), "none");
  EXPECT_EQ(TextOf("b", ""), "none");
  EXPECT_THAT(TakeErrors(), ElementsAre("==AB 资源[c]还未加载!", "==AB[a]未加载", "==加载的资源名称为[空]"));

  // Registering under a name in use replaces the old bundle, so "b" now yields the text of "e".
  Asset::RegisterAB("B", Bundle::FromBytes("e", BundleOf("e")));
  EXPECT_EQ(TextOf("b", "shared"), "e");
}

TEST_F(LoaderTest, OneLookupCanSwitchTheLogging) {
  Await(ABMgr::Init());
  Await(ABMgr::LoadAb("a"));
  // The last argument overrides ShowLog for this one lookup, and the setting is restored
  // afterwards. Of the two failing lookups, the first alone is reported.
  ABMgr::LoadAsset<Sprite>("A", "loud", true);
  EXPECT_FALSE(AssetConfig::Current().ShowLog);
  AssetConfig::Current().ShowLog = true;
  ABMgr::LoadAsset<Sprite>("A", "quiet", false);
  EXPECT_TRUE(AssetConfig::Current().ShowLog);
  EXPECT_THAT(TakeErrors(), ElementsAre("AssetBundle加载 Sprite [loud]  in AB  [a]  失败"));
}

TEST_F(LoaderTest, AnAsynchronousLoadDeliversOnceEvenWhenTheRequestItJoinedFails) {
  Await(Asset::Init());
  Asset::LoadABAsync("missing", nullptr);
  const auto receive = [&](TextAssetPtr text) { trace += text ? text->text : "0"; };
  // The request joins the load of "missing" already under way. The receiver gets null, noted as
  // "0", exactly once.
  Asset::LoadAssetAsync<TextAsset>("missing", "nothing", receive);
  Asset::LoadAssetAsync<TextAsset>("A", "shared", receive);
  EXPECT_EQ(trace, "");
  AwaitLoads();
  // A few more frames would reveal a second delivery.
  Frames(3);
  EXPECT_EQ(trace, "0a");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("==AssetBundle [missing] 未能加载成功!", "==AB 资源[missing]还未加载!"));
}

TEST_F(LoaderTest, TheManifestNamesTheFilesOfTheDownloadKinds) {
  const std::string old(32, '0'), digest(32, 'f');
  // The name ends at the last underscore, so "my_art" stays whole. The blank entry, "short_1" and
  // "plain" have no 32-digit digest and are dropped, and the later of the two "my_art" entries
  // wins.
  Resources::Override("abmd5", "my_art_" + old + ",,short_1,plain,my_art_" + digest + ".ab\n");
  AssetConfig::Parse();
  // Under the default kind the manifest is not read into the map.
  EXPECT_THAT(AssetConfig::Current().ABNameMap, IsEmpty());

  AssetConfig::Current().requestType = AssetRequestEnum::Remote;
  AssetConfig::Parse();
  EXPECT_THAT(AssetConfig::Current().ABNameMap, testing::SizeIs(1));
  EXPECT_EQ(AssetConfig::GetAbConfig("my_art").Md5, digest);
  EXPECT_EQ(AssetUtility::GetAbPath("my_art"), folder / ("my_art_" + digest + ".ab"));
  // A bundle that is not listed keeps its plain name as the file name.
  EXPECT_EQ(AssetUtility::GetAbPath("other"), folder / "other");
}

/// A pack that takes a few frames to arrive.
class FolderPack : public AssetPack {
 public:
  explicit FolderPack(fs::path folder) : folder_(std::move(folder)) {}
  // Each call counts as a poll: the first three answer false, the fourth true. Error reports a
  // failure until then, so it means something just after IsDone is true.
  bool IsDone() override { return ++polls_ > 3; }
  std::string Error() const override { return polls_ > 3 && fs::exists(folder_) ? "" : "PackUnavailable"; }
  fs::path BundleFile(const std::string& name) const override { return folder_ / name; }

 private:
  fs::path folder_;
  int polls_ = 0;
};

TEST_F(LoaderTest, AnAppBundleBuildLoadsFromItsPackOrNotAtAll) {
  Resources::Override("BuildSet", R"({"isAppBundle": true})");
  // No retriever is set for this first Init, which gives the ApiNotAvailable error; the second
  // Init finds one, but the pack's folder does not exist yet.
  Await(Asset::Init());
  AssetPackService::Current().retrieve = [&](const std::string& name) {
    return std::make_shared<FolderPack>(temp / name);
  };
  Await(Asset::Init());
  // The shipped folder does hold an "a", but it is not used as a substitute. The request fails at
  // once, before another frame runs.
  Asset::LoadABAsync("a", Note('c'));
  EXPECT_EQ(trace, "c");
  EXPECT_THAT(TakeErrors(), ElementsAre("==Couldn't load google bundle pack : ApiNotAvailable",
                                        "==Couldn't load google bundle pack : PackUnavailable",
                                        "==AssetBundle [a] 未能加载成功!"));

  WriteFileAtomically(temp / "pack/a", BundleOf("from the pack"));
  // The pack is retrieved during Init, so one that has become available needs another Init.
  Await(Asset::Init());
  Await(Asset::LoadAb("a"));
  EXPECT_EQ(TextOf("a", "shared"), "from the pack");
}

class ShippedBundlesTest : public BundleUser {
 protected:
  // The base class has already started the app when this body runs, so frames can be stepped here.
  ShippedBundlesTest() : BundleUser(ShippedFolder()) { Await(ABMgr::Init()); }
};

TEST_F(ShippedBundlesTest, AllFourLoadThroughTheListForm) {
  const Names names = {"gamedatas", "textures", "prefabs", "sounds"};
  ABMgr::LoadABAsync(names, [&] {
    // The callback runs once, after the last of the four, so the trace has one mark for each
    // bundle.
    for (const std::string& name : names) trace += ABMgr::HasAb(name) ? '+' : '-';
  });
  EXPECT_EQ(ABMgr::GetLoadedABNames(), names);
  AwaitLoads();
  EXPECT_EQ(trace, "++++");
  EXPECT_NE(ABMgr::LoadAsset<AudioClip>("sounds", "effect_button"), nullptr);
}

TEST_F(ShippedBundlesTest, AMissingSpriteArrivesAsTheTransparentOne) {
  Image& image = Node::Create("Stays").AddComponent<Image>();
  Image& gone = Node::Create("Goes").AddComponent<Image>();
  ABMgr::LoadAssetAsync<Sprite>("Textures", "no_such_sprite", gone);
  ABMgr::LoadAssetAsync<Sprite>("Textures", "no_such_sprite", image);
  // The component dies while its load is still running, so the delivery to it has to be dropped.
  // `gone` must not be used after this.
  gone.node().DestroyNow();
  AwaitLoads();
  ASSERT_NE(image.sprite, nullptr);
  EXPECT_EQ(image.sprite->name, "ZelvikMask_a");
}

}  // namespace
}  // namespace Zelvik
