/*
 * Tests how bundles are downloaded, checked against the digest in the manifest, cached and loaded,
 * using a local test server. Launch starts a new run over the same data folder, so the cached file
 * and the digest in the preferences carry over from one launch to the next within a test. Load
 * then requests a bundle, steps frames until it completes and returns its text or "failed". The
 * tests compare that result with the requests the server saw and with what is left on disk.
 */
#include "assets/asset.h"
#include "assets/asset_config.h"
#include "assets/asset_request_webgl.h"
#include "core/crypto/digest.h"
#include "core/zip/archive.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/resources.h"
#include "engine/json/json.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/app_test.h"
#include "support/test_server.h"

using namespace Zelvik;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
namespace fs = std::filesystem;

namespace {

class DownloadTest : public AppTest {
 protected:
  /// The bytes of a bundle whose text "Note" is `note`.
  std::string MakeBundle(const std::string& note) {
    // The same temporary paths are written again on each call, so the bundle is returned as bytes
    // that a later call cannot change.
    WriteFileAtomically(temp / "source/index.json", "{}");
    WriteFileAtomically(temp / "source/texts/Note", note);
    Z_SDK::PackFolder(temp / "source", temp / "bundle", {});
    return ReadWholeFile(temp / "bundle");
  }

  /// A new run whose manifest describes `listed` as the bundle "notes"; without it there is no manifest. The
  /// player's settings name the `server`.
  void Launch(AssetRequestEnum kind, const std::string& server, const std::string& listed = {}) {
    const fs::path settings = temp / "settings.json";
    WriteFileAtomically(settings, Json{{"AssetConfig", {{"cdnUrl_AppRemote", server}}}}.dump());
    app.emplace(host, AppFolders{dataFolder, shipped, settings});
    // The manifest entry and the request kind have to be in place before Asset::Init below. An
    // entry is the bundle's name, an underscore and the MD5 of the expected bytes.
    if (!listed.empty()) Resources::Override("abmd5", "notes_" + Md5Hex(listed));
    AssetConfig::Current().requestType = kind;
    Asset::OnShowResLoad() = [this](bool) { ++shown; };
    Asset::Init();
    Frames(5);
  }

  /// The note, or "failed".
  std::string Load(const std::string& name = "notes") {
    int completions = 0;
    Asset::LoadABAsync(name, [&] { ++completions; });
    EXPECT_TRUE(StepUntil([&] { return completions > 0; }));
    // Two more frames give a wrong second completion the chance to show up in the count.
    Frames(2);
    EXPECT_EQ(completions, 1);
    if (Asset::HasAb(name)) return Asset::LoadAsset<TextAsset>(name, "Note")->text;
    // Taking the errors here also asserts that a failed load was logged.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("未能加载成功")));
    return "failed";
  }

  void SetUp() override { WriteFileAtomically(shipped / "resources", MakeBundle("")); }

  const fs::path shipped = temp / "shipped";
  const fs::path cached = dataFolder / "abRes/notes";
  int shown = 0;
};

TEST_F(DownloadTest, DownloadsOncePerDigest) {
  const std::string first = MakeBundle("first"), second = MakeBundle("second");
  for (const auto kind : {AssetRequestEnum::Remote, AssetRequestEnum::Webgl}) {
    TestServer server({{200, first}, {200, second}});
    // The second launch lists the same bytes as the first and must be served from the cache, so
    // three launches make two requests.
    for (const auto& [bytes, note] : {std::pair(first, "first"), {first, "first"}, {second, "second"}}) {
      Launch(kind, server.Url("/cdn/"), bytes);
      EXPECT_EQ(Load(), note);
    }
    ASSERT_THAT(server.requests(), SizeIs(2));
    // The request path joins the server's address, a platform folder and the name with its digest,
    // so a changed bundle gets a new address.
    EXPECT_EQ(server.requests()[1].path, "/cdn/StreamingAssets/Android/notes_" + Md5Hex(second));
    // Remote shows the loading display for its two downloads, while Webgl also shows it for the
    // cached load. The exchange resets the count for the next kind.
    EXPECT_EQ(std::exchange(shown, 0), kind == AssetRequestEnum::Remote ? 2 : 3);
  }
  EXPECT_EQ(ReadWholeFile(cached), second);
  EXPECT_EQ(Preferences::GetString("md5_notes"), Md5Hex(second));
}

TEST_F(DownloadTest, WithoutADigestTheShippedCopyServes) {
  TestServer server({Reply{404}});
  WriteFileAtomically(shipped / "Android/notes", MakeBundle("android"));
  WriteFileAtomically(shipped / "WebGL/notes", MakeBundle("browser"));
  // A digest left over from an earlier run must not get in the way when no manifest lists the
  // bundle.
  Preferences::SetString("md5_notes", "stale");
  Launch(AssetRequestEnum::Remote, server.Url());
  EXPECT_EQ(Load(), "android");
  Launch(AssetRequestEnum::Webgl_weixin, server.Url());
  EXPECT_EQ(Load(), "android");
  Launch(AssetRequestEnum::Webgl_douyin, "");
  EXPECT_EQ(Load(), "browser");
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(DownloadTest, ABadDownloadFailsOnceAndIsNotCached) {
  const std::string good = MakeBundle("good"), junk = "<html>Sign in to this network</html>";
  // Each case fails at a different point: an error status although the bytes match the digest,
  // bytes that do not match it, bytes that match but are no bundle, and bytes that are no bundle
  // with no digest to compare.
  const std::pair<Reply, std::string> cases[] = {
      {{503, good}, good}, {{200, MakeBundle("tampered")}, good}, {{200, junk}, junk}, {{200, junk}, ""}};
  for (const auto& [reply, listed] : cases) {
    TestServer server({reply});
    Launch(AssetRequestEnum::Remote, server.Url(), listed);
    EXPECT_EQ(Load(), "failed");
    EXPECT_THAT(server.requests(), SizeIs(1));
    EXPECT_FALSE(fs::exists(cached));
    EXPECT_FALSE(Preferences::HasKey("md5_notes"));
  }
}

TEST_F(DownloadTest, ACacheThatIsUnwritableDamagedOrDeletedIsFilledAgain) {
  const std::string good = MakeBundle("good");
  TestServer server({Reply{200, good}});
  Launch(AssetRequestEnum::Remote, server.Url(), good);
  // With a plain file where the cache folder belongs, the download cannot be stored. Its digest
  // must not be recorded either, or the next run would expect a file that is not there.
  WriteFileAtomically(dataFolder / "abRes", "a file in the folder's place");
  EXPECT_EQ(Load(), "failed");
  EXPECT_FALSE(Preferences::HasKey("md5_notes"));
  fs::remove(dataFolder / "abRes");
  EXPECT_EQ(Load(), "good");

  // The bundle has to leave memory first, or the next load would be answered without reading the
  // file.
  Asset::Unload("notes", false);
  // The recorded digest still matches the manifest, so the damage lies in the file alone. The load
  // that meets it fails, and the one after it must get good bytes again.
  WriteFileAtomically(cached, "damaged");
  EXPECT_EQ(Load(), "failed");
  EXPECT_EQ(Load(), "good");

  Asset::DeleteCacheAB("notes", true);
  EXPECT_FALSE(fs::exists(cached) || Preferences::HasKey("md5_notes") || Asset::HasAb("notes"));
}

TEST_F(DownloadTest, ANameCannotLeadOutOfTheCache) {
  TestServer server({Reply{200, MakeBundle("evil")}});
  WriteFileAtomically(dataFolder / "save", "progress");
  // From inside this folder "../save" leads to the player's save, which neither a load nor a
  // deletion may reach.
  fs::create_directory(dataFolder / "abRes");
  for (const auto kind : {AssetRequestEnum::Remote, AssetRequestEnum::Webgl}) {
    Launch(kind, server.Url());
    EXPECT_EQ(Load("../save"), "failed");
    Asset::DeleteCacheAB("../save", false);
  }
  EXPECT_EQ(ReadWholeFile(dataFolder / "save"), "progress");
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(DownloadTest, AReloadUsesUpItsRetriesAndReportsOnce) {
  TestServer server({Reply{503}});
  Launch(AssetRequestEnum::Webgl, server.Url());
  int reports = 0;
  // The request is driven directly, without Asset, so OnDone can be counted. Three requests reach
  // the server before the one report.
  AssetRequestBase& request = AssetRequest_WebGL::alloc();
  request.Create("notes", false, {}, {});
  request.OnDone = [&](AssetRequestBase&) { ++reports; };
  request.ReLoad();
  ASSERT_TRUE(StepUntil([&] { return reports == 1; }));
  EXPECT_TRUE(request.isError());
  EXPECT_THAT(server.requests(), SizeIs(3));
}

}  // namespace
