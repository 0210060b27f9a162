/*
 * Runs the game's own promotion against a development server: an offer comes from the service or
 * the remote settings, its picture from the cache or the web, and Pop_SelfAD shows both. A test
 * boots with settings, asks through Init or AskService and steps frames until the pop-up or a log
 * entry appears. Pictures that are too large, of another kind or too slow to decode must leave
 * promotion_blank in place while the offer still shows. Some tests use a server or a thread of
 * their own to decide when the bytes arrive.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "engine/assets/sprite.h"
#include "engine/storage/files.h"
#include "sdk/identity/auth_data.h"
#include "sdk/overlay/overlay.h"
#include "sdk/promotion/picture_cache.h"
#include "sdk/promotion/pop_self_ad.h"
#include "sdk/promotion/self_ad_request.h"
#include "sdk/remote/remote_config.h"
#include "support/analytics_events.h"
#include "support/dev_server.h"
#include "support/pictures.h"
#include "support/sdk_test.h"
#include "support/test_server.h"

namespace {

using namespace Z_SDK;
using namespace testing;

// Under these settings Init asks the service. The second test boots without them and expects no
// request.
constexpr const char* kOwnVerification = R"({"HouseAdverts": {"enabled": false}})";

class SelfPromotionTest : public SdkTest {
 protected:
  static Pop_SelfAD* PopUp() {
    const Node* node = Authentication_Flow::GetChildByName("Pop_SelfAD");
    return node ? node->GetComponent<Pop_SelfAD>() : nullptr;
  }
  [[nodiscard]] bool AwaitPicture() {
    // The size tells the served picture from the blank, which the pop-up shows until the picture
    // is decoded. PopUp looks the node up anew each time, so a closed pop-up gives null here.
    return StepUntil([] { return PopUp() && PopUp()->m_AdImage->sprite->size == Vec2{320, 200}; });
  }

  DevServer server{{"promotion"}};
};

TEST_F(SelfPromotionTest, TheServicesOfferWaitsForVerificationAndItsPictureIsKept) {
  Boot(server.Settings(kOwnVerification));
  const auto events = RecordAnalytics();
  SelfADRequest::Init();
  ASSERT_TRUE(StepUntil([&] { return !server.Requests().empty(); }));
  Wait(9s);
  AuthData::SaveAuthenticationSuc();
  // The offer has long arrived, yet it must not open at once: 3.8 seconds after the verification
  // there is still no pop-up.
  Wait(3.8s);
  EXPECT_EQ(PopUp(), nullptr);
  ASSERT_TRUE(AwaitPicture());
  EXPECT_EQ(PopUp()->m_AppName->text, "Early Shift");

  Tap(PopUp()->node().FindDescendant("Download"));
  EXPECT_THAT(host.openedUrls, ElementsAre("https://example.com/early-shift"));
  EXPECT_THAT(*events, ElementsAre("onSelfAdShow 参数=1", "onSelfAdClick sunrise=1"));
  Tap(PopUp()->node().FindDescendant("Close"));
  EXPECT_EQ(PopUp(), nullptr);

  const std::size_t downloads = server.Requests("/promotion").size();
  SelfADRequest::Init();
  ASSERT_TRUE(AwaitPicture());
  // An unchanged count shows that the second pop-up took its picture from the cache file.
  EXPECT_THAT(server.Requests("/promotion"), SizeIs(downloads));
}

TEST_F(SelfPromotionTest, NothingOpensForAnOfferThatIsNotOursIncompleteOrNotOnTheWeb) {
  Boot(server.Settings());
  SelfADRequest::Init();
  Wait(5s);
  EXPECT_THAT(server.Requests(), IsEmpty()) << "without our own verification the service is not asked";

  // Each entry spoils one thing: the package, the name, the download address, the picture address,
  // or the whole reply, which becomes an empty array.
  for (const char* options :
       {R"({"promotion": {"packageName": "com.zelvik.doorstep2"}})", R"({"promotion": {"AppName": null}})",
        R"({"promotion": {"DownUrl": "file:///etc/passwd"}})",
        R"({"promotion": {"ImageUrl": "file:///etc/passwd"}})", R"({"faults": {"/api": {"body": "[]"}}})"}) {
    server.Configure(options);
    // Counted before asking, so that the wait below ends with this entry's request and not with an
    // earlier one.
    const std::size_t asked = server.Requests().size();
    SelfADRequest::AskService();
    ASSERT_TRUE(StepUntil([&] { return server.Requests().size() > asked; }));
    Wait(5s);
    EXPECT_EQ(PopUp(), nullptr) << options;
  }
}

TEST_F(SelfPromotionTest, RemoteEntriesAreLaidOverEachOtherAndAFailedPictureLeavesTheBlank) {
  for (const auto& [language, name] : TextMap{{"ja", "First"}, {"zh", "中文"}}) {
    host.deviceInfo.language = language;
    Boot(server.Settings(R"({"BuildSet": {"channelName": "GooglePlay"}})"));
    SelfADRequest::Init();
    Wait(5s);
    const std::string picture = "https://" + server.Host() + "/missing.png";
    // Entries whose package list names this game are merged in order: the first gives name and
    // picture, the second replaces the download address with /2, and the third, for another
    // package, drops out. Japanese has no text of its own here and gets the English one.
    RemoteConfig::allValues()["Self_AD"] = R"({"data": [
        {"packageName": "a,com.zelvik.doorstep,b", "DownUrl": "https://example.com/1", "I18N": [
            {"systemLanguage": "English", "AppName": "First", "ImageUrl": ")" +
                                           picture + R"("},
            {"systemLanguage": "ChineseSimplified", "AppName": "中文", "ImageUrl": ")" +
                                           picture + R"("}]},
        {"packageName": "com.zelvik.doorstep", "DownUrl": "https://example.com/2"},
        {"packageName": "other", "DownUrl": "https://example.com/3"}]})";
    // Set after the entries are in place, so that whoever waits for this flag finds them.
    RemoteConfig::isFetchComplete() = true;
    const int failures = TimesLogged("HTTP status 404");
    ASSERT_TRUE(StepUntil([&] { return TimesLogged("HTTP status 404") == failures + 2; }));
    TakeErrors();

    ASSERT_NE(PopUp(), nullptr);
    EXPECT_EQ(PopUp()->m_AppName->text, name);
    EXPECT_EQ(PopUp()->m_AdImage->sprite->name, "promotion_blank");
    Tap(PopUp()->node().FindDescendant("Download"));
  }
  EXPECT_THAT(host.openedUrls, ElementsAre("https://example.com/2", "https://example.com/2"));
}

TEST_F(SelfPromotionTest, APictureThatDeclaresTooManyPixelsIsRefusedUnreadAndTheOfferShowsWithoutIt) {
  const std::string png = EncodePng(PictureOf({"r."})), jpeg = RedJpeg(16, 8);
  struct Case {
    std::string path, bytes;
    bool cached = false;  ///< a file in the data folder is outside input too
  };
  // The limit is 4194304 pixels, or 2048 times 2048; 2049x2048 makes 4196352, one column too many.
  // Most entries are tiny pictures whose header declares a false size, so the refusal has to come
  // from the header. The padded one is a valid picture, but its 33 MiB exceed the 32 MiB allowed
  // for a file.
  const std::vector<Case> cases{
      {"/huge.jpg", Declaring(jpeg, 65500, 65500)},
      {"/huge.png", Declaring(png, 65500, 65500)},
      {"/texture-sized.png", Declaring(png, 16384, 16384)},
      {"/just-over.jpg", Declaring(RedJpeg(16, 8, true), 2049, 2048)},
      {"/huge.gif", std::string("GIF89a\xDC\xFF\xDC\xFF", 10) + std::string(20, '\0')},
      {"/cached.png", Declaring(png, 16384, 16384), true},
      {"/cached.jpg", Declaring(jpeg, 20000, 20000), true},
      {"/cached-padded.png", png + std::string(std::size_t{33} << 20, '\0'), true},
  };
  const TestServer pictures([&](const ServedRequest& request) {
    const auto served = std::ranges::find(cases, request.path, &Case::path);
    // Cached pictures get a 404 here, so their bytes can only come from the file. That leaves five
    // of the eight cases for the request count at the end.
    return served == cases.end() || served->cached ? Reply{404} : Reply{200, served->bytes};
  });
  Boot(server.Settings(kOwnVerification));
  AuthData::SaveAuthenticationSuc();

  for (const Case& picture : cases) {
    const std::string url = pictures.Url(picture.path), file = PictureCache::FileOf(url);
    if (picture.cached) WriteFileAtomically(file, picture.bytes);
    server.Configure(Json{{"promotion", {{"ImageUrl", url}}}}.dump());
    SelfADRequest::AskService();
    const std::string refusal = "picture " + url + " was refused";
    ASSERT_TRUE(StepUntil([&] { return PopUp() && TimesLogged(refusal) > 0; })) << url;
    Wait(1s);
    EXPECT_EQ(PopUp()->m_AdImage->sprite->name, "promotion_blank") << url;
    EXPECT_EQ(PopUp()->m_AppName->text, "Early Shift");
    EXPECT_EQ(TimesLogged(refusal), 1) << url;
    // A refused download must leave no file, while a file that was there before stays.
    EXPECT_EQ(std::filesystem::exists(file), picture.cached) << url;
    Tap(PopUp()->node().FindDescendant("Close"));
  }
  EXPECT_EQ(TimesLogged("was refused: it declares 65500x65500 pixels, more than the 4194304 allowed"), 2);
  EXPECT_EQ(TimesLogged("was refused: it is no PNG or JPEG picture"), 1);
  EXPECT_EQ(TimesLogged("was refused: its file cannot be read within 33554432 bytes"), 1);
  EXPECT_THAT(pictures.requests(), SizeIs(5)) << "a refused picture is not asked for again";
}

// The cached picture lies behind a pipe, which is only filled once the frames have gone on without it. The
// first pop-up is closed meanwhile.
TEST_F(SelfPromotionTest, ALargePictureIsReadAndDecodedWhileTheFramesGoOn) {
  Boot(server.Settings(kOwnVerification));
  AuthData::SaveAuthenticationSuc();
  const std::string file = PictureCache::FileOf("https://" + server.Host() + "/promotion/sunrise.png");
  // Opening a pipe for reading normally blocks until a writer comes, so a read on the frames' own
  // thread would stop the game. The picture itself is exactly at the pixel limit and must be
  // accepted.
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  const std::string picture = EncodePng(Pixels::Blank(2048, 2048));

  for (const bool closedMeanwhile : {true, false}) {
    std::promise<void> framesWentOn;
    std::atomic<bool> fedLate = false, fed = false;
    // Holds the bytes back until the frames have gone on. If they hang, it feeds the pipe after 20
    // seconds anyway, and fedLate records that. The thread is declared after the promise and the
    // flags it uses, so its destructor joins it before they go.
    std::jthread feeder([&, wentOn = framesWentOn.get_future()] {
      fedLate = wentOn.wait_for(20s) == std::future_status::timeout;
      int pipe = -1;  // opening fails until there is a reader
      for (const auto until = std::chrono::steady_clock::now() + 20s;
           pipe < 0 && std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(10ms)) {
        // A non-blocking open returns at once when nobody reads, so the thread can give up after
        // 20 seconds and be joined.
        pipe = open(file.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      }
      if (pipe < 0) return;
      // Back to blocking writes: a pipe holds far less than a large picture, and a non-blocking
      // write would fail as soon as it is full.
      fcntl(pipe, F_SETFL, 0);
      for (std::size_t written = 0; written < picture.size();) {
        const ssize_t more = write(pipe, picture.data() + written, picture.size() - written);
        if (more <= 0) break;
        written += more;
      }
      // Closing gives the reader its end of file; without it the read would go on waiting.
      close(pipe);
      fed = true;
    });

    SelfADRequest::AskService();
    ASSERT_TRUE(StepUntil([] { return PopUp() != nullptr; }));
    Wait(1s);
    EXPECT_FALSE(fedLate) << "the frames waited for the picture";
    EXPECT_EQ(PopUp()->m_AdImage->sprite->name, "promotion_blank");
    if (closedMeanwhile) Tap(PopUp()->node().FindDescendant("Close"));
    // Only now may the bytes flow, since the blank had to be seen while the read was still
    // waiting.
    framesWentOn.set_value();
    if (closedMeanwhile) {
      EXPECT_TRUE(StepUntil([&] { return fed.load(); }));
      EXPECT_TRUE(StepUntil([&] { return TimesLogged("The decoding of the promotion's picture") == 1; }))
          << "nothing waits for the picture any more";
      Wait(1s);
      EXPECT_EQ(PopUp(), nullptr);
    } else {
      EXPECT_TRUE(StepUntil([] { return PopUp()->m_AdImage->sprite->size == Vec2{2048, 2048}; }));
    }
  }
  EXPECT_THAT(server.Requests("/promotion"), IsEmpty());
  EXPECT_EQ(TimesLogged("was refused"), 0) << "a picture that was stopped is no refused one";
}

// The picture is still being downloaded when the pop-up opens.
TEST_F(SelfPromotionTest, APictureOnItsWayIsDownloadedAndDecodedOnceForThePopUp) {
  std::promise<void> opened;
  const std::shared_future<void> popUpOpened = opened.get_future().share();
  const std::string picture = EncodePng(PictureOf({"rg", "bw"}, 100));
  const TestServer pictures([&](const ServedRequest&) {
    // Holds the reply until the pop-up is open. The limit lets the handler end even if the pop-up
    // does not come and the test returns early.
    popUpOpened.wait_for(20s);
    return Reply{200, picture};
  });
  Boot(server.Settings(kOwnVerification));
  AuthData::SaveAuthenticationSuc();
  const std::string url = pictures.Url("/late.png");
  server.Configure(Json{{"promotion", {{"ImageUrl", url}}}}.dump());

  SelfADRequest::AskService();
  ASSERT_TRUE(StepUntil([] { return PopUp() != nullptr; }));
  opened.set_value();
  // Two by two cells at a scale of 100 make 200x200. The open pop-up must take over the running
  // download, not start a second one.
  ASSERT_TRUE(StepUntil([] { return PopUp()->m_AdImage->sprite->size == Vec2{200, 200}; }));
  EXPECT_THAT(pictures.requests(), SizeIs(1));
  EXPECT_TRUE(std::filesystem::exists(PictureCache::FileOf(url)));
}

// 2048x2048 pixels in 3 MB, whose scans would keep a core busy for minutes and the game from quitting.
TEST_F(SelfPromotionTest, APictureOfEndlessScansIsRefusedUndecodedOnceAndTheGameQuitsAtOnce) {
  const std::string picture = WithScans(RedJpeg(2048, 2048, true), 200000);
  const TestServer pictures([&](const ServedRequest&) { return Reply{200, picture}; });
  Boot(server.Settings(kOwnVerification));
  AuthData::SaveAuthenticationSuc();
  const std::string url = pictures.Url("/scans.jpg");
  server.Configure(Json{{"promotion", {{"ImageUrl", url}}}}.dump());

  const std::string refusal =
      "picture " + url + " was refused: it holds 200000 scans, more than the 100 allowed";
  // The second showing must remember the refusal: the offer opens with the blank again, but the
  // log entry and the request stay at one each.
  for (int showing = 0; showing < 2; ++showing) {
    SelfADRequest::AskService();
    ASSERT_TRUE(StepUntil([&] { return PopUp() && TimesLogged(refusal) > 0; })) << showing;
    Wait(1s);
    EXPECT_EQ(PopUp()->m_AdImage->sprite->name, "promotion_blank");
    EXPECT_EQ(PopUp()->m_AppName->text, "Early Shift");
    Tap(PopUp()->node().FindDescendant("Close"));
  }
  EXPECT_EQ(TimesLogged(refusal), 1);
  EXPECT_THAT(pictures.requests(), SizeIs(1));
  EXPECT_FALSE(std::filesystem::exists(PictureCache::FileOf(url)));
  Restart();
  EXPECT_EQ(TimesLogged("left behind"), 0);
}

TEST_F(SdkTest, CachedPicturesKeepTheirNames) {
  // Pins the file names, because a changed scheme would no longer find pictures that are already
  // cached. The second address has characters beyond ASCII, so their treatment is pinned as well.
  EXPECT_EQ(PictureCache::FileOf("https://example.com/a.png"), dataFolder / "822966427.png");
  EXPECT_EQ(PictureCache::FileOf("https://example.com/图😀.png"), dataFolder / "1500743497.png");
}

}  // namespace
