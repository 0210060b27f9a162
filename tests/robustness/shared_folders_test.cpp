#include "killed_game.h"

#include <ranges>
#include <string_view>

namespace {

namespace fs = std::filesystem;

/// Two games on one data folder, each the real program: the window, as a player starts it, or the runner.
using SharedFolders = KilledGame;

TEST_F(SharedFolders, AGameRefusesTheFolderOfARunningOneAndAKillLeavesNoHold) {
  const std::string tutorial = engine::ReadWholeFile(SOURCE_FOLDER "/tests/walkthroughs/01-success.play");
  {
    SCOPED_TRACE("the window at its title");
    const std::unique_ptr<Process> window = StartWindow(data);
    ASSERT_TRUE(Eventually([&] { return exists(data / "Collect") || !window->IsRunning(); }));
    window->Signal(SIGSTOP);  // so that only a second game could change a file
    ExpectSecondGamesRefused(data);
    window->Signal(SIGCONT);

    const std::unique_ptr<Process> elsewhere = Start(tutorial, temp / "other");
    EXPECT_EQ(elsewhere->Wait(), 0) << "another folder plays meanwhile\n" << elsewhere->Output();
    EXPECT_TRUE(window->IsRunning()) << window->Errors();
    window->Signal(SIGKILL);
    EXPECT_EQ(window->Wait(), -SIGKILL);
    Play(tutorial);
  }
  {
    SCOPED_TRACE("the runner");
    const std::unique_ptr<Process> runner = Start(kGoOn);
    ASSERT_TRUE(Await([&] { return GameOf(*runner).has_value(); }, *runner));
    const pid_t game = *GameOf(*runner);
    kill(game, SIGSTOP);
    ExpectSecondGamesRefused(data);
    kill(game, SIGCONT);
    Stop(*runner);
    Play(tutorial);
  }
}

// The hold was on the folder, but every save went by its path and made the folders on the way again: a
// second game on the name that then led elsewhere played beside the first, which saved into its folder.
TEST_F(SharedFolders, AGameWhoseFolderIsDeletedRenamedOrRelinkedSavesNothingMoreAndTheNextPlaysAlone) {
  const std::string tutorial = engine::ReadWholeFile(SOURCE_FOLDER "/tests/walkthroughs/01-success.play");
  // Long enough in the real time it takes for the test to stop the game first, and then a save of its own.
  const std::string first = "wait 10000\npref Clash 1\nexpect error saves nothing more\n" + tutorial;
  struct Way {
    std::string name;
    std::function<void(const fs::path& at)> change;
    fs::path held;  ///< where the first game's folder is afterwards, if anywhere
  };
  const fs::path link = temp / "link", target = temp / "target";
  const std::vector<Way> ways{
      {"deleted", [](const fs::path& at) { fs::remove_all(at); }, {}},
      {"renamed", [&](const fs::path& at) { fs::rename(at, temp / "renamed"); }, temp / "renamed"},
      {"reached through a link pointed elsewhere",
       [&](const fs::path& at) {
         fs::remove(at);
         fs::create_directory_symlink(temp / "elsewhere", at);
       },
       target},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const bool throughALink = way.held == target;
    const fs::path folder = throughALink ? link : data;
    if (throughALink) {
      fs::create_directories(target);
      fs::create_directories(temp / "elsewhere");
      fs::create_directory_symlink(target, link);
    }
    const std::unique_ptr<Process> runner = Start(first, folder);
    ASSERT_TRUE(Await([&] { return exists(folder / "Collect") && GameOf(*runner); }, *runner));
    const pid_t game = *GameOf(*runner);
    kill(game, SIGSTOP);
    way.change(folder);
    if (!way.held.empty()) ExpectRefused(*Start(tutorial, way.held), way.held);
    const std::unique_ptr<Process> second = Start(tutorial, folder);
    EXPECT_EQ(second->Wait(), 0) << "the second game plays alone\n" << second->Output();
    const auto alone = Snapshot(folder);
    kill(game, SIGCONT);
    EXPECT_EQ(runner->Wait(), 0) << "the first game plays on, saving nothing\n" << runner->Output();
    EXPECT_EQ(Snapshot(folder), alone) << "the first game saved into the second's folder";
    const std::string log = runner->Output() + runner->Errors();
    EXPECT_EQ(std::ranges::distance(std::views::split(log, std::string_view("this game saves nothing more"))),
              2)
        << "said once\n"
        << log;
    fs::remove_all(data);
    fs::remove(link);
  }
}

}  // namespace
