/*
 * Works the developer panel through real input: a script sets the configuration and presses F1,
 * taps land on captions, and outcomes are read from the panel or from a local DevServer. Press
 * turns a caption into a point on the screen, and Run builds on it by waiting for the Result label
 * to answer for that job. The panel has to be open, on the page that holds the caption, before
 * either is called.
 */
#include <fmt/format.h>

#include "engine/storage/files.h"
#include "sdk/devpanel/dev_gui_renderer.h"
#include "sdk/devpanel/registrars.h"
#include "support/dev_server.h"
#include "support/game_test.h"

namespace {

using namespace Zelvik;
using namespace Zelvik::Develope;

constexpr const char* kDebugBuild = R"({"BuildSet": {"db": 500}})";

class ServicesPage : public GameTest {
 protected:
  static const DevPannel& Page() { return dynamic_cast<DevPannel&>(*DevGUIRenderer::CurrentContainer()); }

  /// A real tap, on a screen of 720 by 1280.
  void Press(const std::string& caption) {
    const auto& items = Page().GetContents();
    // The position in the list is also the index for ItemRect. A row centred at (320, 60) is
    // tapped at (360, 180), because 100 is added to y before both axes are multiplied by 1.125.
    const auto item = std::ranges::find(items, caption, &IDevGUIRenderer::NameID);
    ASSERT_NE(item, items.end()) << caption;
    const Vec2 point =
        (Page().ItemRect(static_cast<int>(item - items.begin())).Center() + Vec2{0, 100}) * 1.125f;
    Play(fmt::format("wait 0.1\ntap {:.0f} {:.0f}\nwait 0.1", point.x, point.y));
  }
  std::string Run(const std::string& job) {
    Press(job);
    const auto& result = dynamic_cast<DevLabel&>(*Page().FindChild("Result"));
    // The label begins with the caption of its job, so what another job left there cannot end the
    // wait. From "Find save: ok" the caption and two more characters are cut, which leaves "ok".
    EXPECT_TRUE(StepUntil([&] { return result.Caption().starts_with(job + ": "); })) << job;
    return result.Caption().substr(job.size() + 2);
  }
};

TEST_F(ServicesPage, OnlyADebugBuildOpensThePanel) {
  Play("key f1\nwait 6.1");
  EXPECT_FALSE(DevGUIRenderer::IsOpen());
  EXPECT_GE(DevBase_Main::realTime(), 6);

  Play(fmt::format("config {}\nkey f1\nwait 0.1", kDebugBuild));
  EXPECT_TRUE(DevGUIRenderer::IsOpen());
  Play("key f1\nwait 0.1");
  EXPECT_FALSE(DevGUIRenderer::IsOpen());
}

TEST_F(ServicesPage, OpensEveryPopUp) {
  const DevServer server({"promotion"});
  const std::pair<const char*, const char*> buttons[] = {
      {"Feedback form", "Pop_BugFeedback"}, {"Rating prompt", "Pop_Rate"},
      {"Make a backup", "Pop_ArchivName"},  {"List the backups", "Pop_ArchivList"},
      {"Privacy policy", "Pop_ContentTip"}, {"User agreement", "Pop_ContentTip"},
      {"Promotion (in 4 s)", "Pop_SelfAD"}, {"Blank promotion", "Pop_SelfAD"},
  };
  for (const auto& [caption, popUp] : buttons) {
    // A press on one of these buttons closes the panel, so each round has to open it again.
    Play("config " + server.Settings(kDebugBuild) + "\nkey f1");
    Press("Services");
    Press(caption);
    EXPECT_FALSE(DevGUIRenderer::IsOpen()) << caption;
    Play(fmt::format("expect shown {}\nwait 1\nexpect fits", popUp));
  }
}

TEST_F(ServicesPage, RunsTheVersionCheckAndTheCloudTransfers) {
  const DevServer server({"cloud", "version"});
  Play("config " + server.Settings(kDebugBuild) + "\nkey f1");
  Press("Services");
  EXPECT_EQ(Run("Version check"), "1.1 More parcels");

  const std::filesystem::path progress = app->folders().data / "zelvik/data/progress";
  WriteFileAtomically(progress, "order 7");
  EXPECT_EQ(Run("Find save"), "not there");
  EXPECT_EQ(Run("Upload save"), "ok");
  // The local progress moves on after the upload, so "order 7" can come back only by way of the
  // download.
  WriteFileAtomically(progress, "order 8");
  EXPECT_EQ(Run("Download save"), "ok");
  EXPECT_EQ(ReadWholeFile(progress), "order 7");
  EXPECT_EQ(Run("Upload logs"), "ok");

  // Counted before the press, so that a PUT from an earlier job cannot end the wait below.
  const std::size_t before = server.Requests().size();
  Run("Upload record");
  ASSERT_TRUE(StepUntil(
      [&] { return server.Requests().size() > before && server.Requests().back().at("method") == "PUT"; }));
  EXPECT_EQ(Run("Find record"), "ok");
  EXPECT_EQ(Run("Download record"), "ok");
}

}  // namespace
