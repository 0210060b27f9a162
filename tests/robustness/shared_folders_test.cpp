#include "killed_game.h"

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

}  // namespace
