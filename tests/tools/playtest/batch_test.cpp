/*
 * Runs the built playtest program as a separate process and checks its exit status and output. The
 * status is 0 when the scripts pass, 1 when one fails and 2 when an option is refused. Scripts are
 * written to a temporary folder, and Run keeps the output of the latest run for the checks that
 * follow it.
 */
#include <fcntl.h>
#include <unistd.h>

#include <thread>

#include "engine/assets/resources.h"
#include "engine/storage/files.h"
#include "support/app_test.h"
#include "support/process.h"

namespace {

using testing::HasSubstr;

/// The program itself.
class BatchTest : public testing::Test {
 protected:
  std::string Script(const std::string& name, const std::string& text) {
    engine::WriteFileAtomically(temp / name, text);
    return temp / name;
  }

  /// Gives the exit status.
  int Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), ShippedFolder().parent_path() / "playtest");
    Process process(arguments);
    const int status = process.Wait();
    output = process.Output();
    return status;
  }

  TempFolder temp;
  std::string output;
};

TEST_F(BatchTest, ReportsEachFileInOrderFromAFreshGame) {
  // The wait lets the other files finish sooner under -j3, so the output proves that the report
  // keeps the order of the arguments. The restart shows that a preference outlives it within one
  // file.
  const std::string slow = Script("slow", "pref Gold 5\nwait 600\nrestart\nexpect pref Gold 5");
  const std::string bad = Script("bad", "# nothing is left of the other file\nexpect pref Gold 5");
  const std::string quick = Script("quick", "expect playing");
  EXPECT_EQ(Run({"-j3", slow, bad, quick}), 1);
  EXPECT_EQ(output, "ok " + slow + "\nFAIL " + bad + ":2: Gold is \"\", not \"5\"\nok " + quick +
                        "\n2 passed, 1 failed\n");
  // With a data folder given, the files share what is saved, so the same bad script now finds the
  // Gold that slow left.
  EXPECT_EQ(Run({"--data", temp / "saved", slow, bad}), 0) << output;
}

TEST_F(BatchTest, TakesTheLanguageAndRefusesBadInput) {
  const std::string script = Script("a", "expect pref Language 4");
  EXPECT_EQ(Run({"--language", "4", "--size", "540x1200", script}), 0) << output;
  EXPECT_EQ(Run({"missing"}), 1);
  EXPECT_THAT(output, HasSubstr("FAIL missing:0: "));
  EXPECT_EQ(Run({"--size", "big", script}), 2);
  for (const char* option : {"--data", "--config"}) EXPECT_EQ(Run({option, "", script}), 2) << option;
}

// As `--config <(...)` gives them, which each game and each restart reads.
TEST_F(BatchTest, SettingsFromAPipeServeEveryFile) {
  const std::string script = Script("a", "expect playing\nrestart\nexpect playing");
  // Blanks are valid around JSON, so the last case is refused for its size alone, two bytes over
  // the limit.
  const std::pair<std::string, int> cases[] = {
      {R"({"BuildSet": {}})", 0},
      {"[]", 1},
      {std::string(engine::Resources::kLargestSettingsFile, ' ') + "{}", 1},
  };
  for (const auto& [settings, status] : cases) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    fcntl(ends[1], F_SETFD, FD_CLOEXEC);  // the game's end of the pipe is the only one it holds
    // A pipe holds only so much, so writing the large settings before the program reads would
    // block for good.
    std::jthread writer([&] {
      for (std::size_t at = 0; at < settings.size();) {
        const ssize_t written = write(ends[1], settings.data() + at, settings.size() - at);
        if (written <= 0) break;
        at += written;
      }
      // The reader sees the end of the settings only once this end is closed.
      close(ends[1]);
    });
    EXPECT_EQ(Run({"-j1", "--config", "/dev/fd/" + std::to_string(ends[0]), script, script}), status)
        << settings.substr(0, 20) << output;
    writer.join();
    close(ends[0]);
  }
}

}  // namespace
