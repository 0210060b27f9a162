/*
 * Starts the built program as a separate process and judges it from outside, by its exit status
 * and by what it writes. Run sets up the arguments and a controlled environment, and ExpectOneLine
 * checks a start that must fail. Starts that must succeed use SDL's dummy video driver, wait for a
 * known line in the errors, and are ended with SIGTERM before the whole text is examined. Files
 * and saves stay below the temporary folder of the test.
 */
#include <fmt/format.h>

#include <algorithm>
#include <csignal>

#include "engine/storage/files.h"
#include "support/app_test.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The exit statuses of a mistake on the command line and of a file or folder that cannot be used.
constexpr int kBadUsage = 2, kUnusable = 1;

class CommandLineTest : public testing::Test {
 protected:
  // HOME points into the temporary folder, so a run does not touch the real one. The extra
  // variable stands last, after the entries that it is to replace: "HOME=" empties the home set
  // just before it, and "DISPLAY=nonsense" names a display that cannot be opened.
  Process Run(std::vector<std::string> arguments, const std::string& variable = "DISPLAY") {
    arguments.insert(arguments.begin(), program);
    return Process(arguments, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME",
                               "HOME=" + temp.path().string(), variable});
  }

  /// Gives the line.
  static std::string ExpectOneLine(Process&& game, int status, const std::string& cause) {
    SCOPED_TRACE(cause);
    // The end comes first, so that Errors is complete when its lines are counted.
    EXPECT_EQ(game.Wait(), status);
    const std::string errors = game.Errors();
    EXPECT_THAT(errors, testing::AllOf(testing::StartsWith("doorstep: "), HasSubstr(cause)));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    return errors;
  }

  TempFolder temp;
  fs::path program = BuiltProgram("doorstep");
};

TEST_F(CommandLineTest, HelpAndVersionNeedNoDisplay) {
  for (const auto& [option, answer] : {std::pair{"--help", "--config FILE"}, {"--version", "Doorstep 1."}}) {
    Process game = Run({option});
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.Output(), HasSubstr(answer));
  }
}

TEST_F(CommandLineTest, EachBadInputGivesOneLineThatNamesIt) {
  engine::WriteFileAtomically(temp / "broken.json", "{\"Host\": ");

  ExpectOneLine(Run({"--fast"}), kBadUsage, "--fast");
  ExpectOneLine(Run({"--data"}), kBadUsage, "--data");
  // An empty variable in a script must not make the game play on the player's own save.
  ExpectOneLine(Run({"--data", ""}), kBadUsage, "--data: an empty name");
  ExpectOneLine(Run({"--config", ""}), kBadUsage, "--config: an empty name");
  // Besides texts of the wrong form, a zero, a negative side and a number beyond 32 bits must be
  // refused.
  for (const char* size : {"big", "540", "540x", "540x960x2", "0x0", "-540x960", "540x99999999999"}) {
    ExpectOneLine(Run({std::string("--size=") + size}), kBadUsage, "--size takes WxH");
  }
  ExpectOneLine(Run({"--config", temp / "absent.json"}), kUnusable, "absent.json: No such file");
  ExpectOneLine(Run({"--config", temp / "broken.json"}), kUnusable, "broken.json: it is not valid JSON");
  // broken.json is a file, so no folder can exist or be made below it.
  ExpectOneLine(Run({"--data", temp / "broken.json/saves"}), kUnusable, "Cannot use the data folder");
  ExpectOneLine(Run({}, "HOME="), kUnusable, "There is no data folder");
  ExpectOneLine(Run({}), kUnusable, "There is no display");
  ExpectOneLine(Run({}, "DISPLAY=nonsense"), kUnusable, "Cannot open the display");
}

TEST_F(CommandLineTest, ASettingsFileOfAnySizeOrShapeIsNamedWithTheReasonAlone) {
  // Repeats the opening, puts a 1 in the middle and closes as often: nested("[", ']', 2) gives
  // [[1]].
  const auto nested = [](const std::string& opening, char closing, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += opening;
    return text + "1" + std::string(depth, closing);
  };
  const std::string tooDeep = "the JSON is nested more than 128 deep";
  const struct {
    std::string name, json, cause, secret;
  } files[] = {
      {"objects.json", nested(R"({"a":)", '}', 50'000), tooDeep, "\"a\""},
      {"lists.json", R"({"NoRecord":)" + nested("[", ']', 500'000) + "}", tooDeep, "NoRecord"},
      {"number.json", R"({"Archives": {"maxUnpackedBytes": 1e400}})", "it holds a number beyond", "1e400"},
  };
  // The secret is a piece of the file's own text. The message must name the file and the reason
  // without repeating what the file holds.
  for (const auto& [name, json, cause, secret] : files) {
    engine::WriteFileAtomically(temp / name, json);
    const std::string line = ExpectOneLine(Run({"--config", temp / name}), kUnusable, name + ": " + cause);
    EXPECT_THAT(line, testing::Not(HasSubstr(secret)));
  }
  // Read no further than the bound, rather than until memory runs out.
  ExpectOneLine(Run({"--config", "/dev/zero"}), kUnusable,
                "/dev/zero: it holds more than the 16777216 bytes");
}

TEST_F(CommandLineTest, ASettingOfTheWrongKindIsNamedOnceAndTheGameGoesOn) {
  for (const char* settings : {R"({"Host": {"versionCode": "first"}})", R"({"Host": {"packageName": 5}})"}) {
    SCOPED_TRACE(settings);
    engine::WriteFileAtomically(temp / "mistyped.json", settings);
    Process game = Run({"--config", temp / "mistyped.json"}, "SDL_VIDEODRIVER=dummy");
    // Analytics start after the host's native side, which reads "Host".
    ASSERT_TRUE(Eventually(
        [&] { return !game.IsRunning() || game.Errors().find("AnalyzeAsset") != std::string::npos; }));
    // The wait above also ends when the game stops, so this check tells a good start from an early
    // exit.
    EXPECT_TRUE(game.IsRunning()) << game.Errors();
    game.Signal(SIGTERM);
    game.Wait();
    const std::string errors = game.Errors(),
                      warning = "The settings \"Host\" hold a value of the wrong kind";
    EXPECT_THAT(errors, testing::Not(HasSubstr("doorstep: ")));
    // If the warning were absent, first + 1 would wrap round to 0 and the second search would find
    // nothing either, so the check between the two is needed.
    const std::size_t first = errors.find(warning);
    EXPECT_NE(first, std::string::npos) << errors;
    EXPECT_EQ(errors.find(warning, first + 1), std::string::npos) << "named once";
  }
}

TEST_F(CommandLineTest, HundredsOfThousandsOfNamesStartTheGame) {
  // Half where no record is, half inside a member of a record, where a text belongs.
  std::string names;
  // Each entry ends in a comma, so another member has to follow in both places below. An entry is
  // at most 22 bytes long, as with number 199999, and two lots of 200,000 stay under 8.8 million
  // bytes, within the bound of 16777216 on the file.
  for (int i = 0; i < 200'000; ++i) names += fmt::format(R"("name{}": {}, )", i, i);
  engine::WriteFileAtomically(temp / "names.json",
                              "{" + names + R"("BuildSet": {"customArgs": {)" + names + R"("last": 0}}})");
  Process game = Run({"--config", temp / "names.json"}, "SDL_VIDEODRIVER=dummy");
  ASSERT_TRUE(Eventually(
      [&] { return !game.IsRunning() || game.Errors().find("AnalyzeAsset") != std::string::npos; }));
  EXPECT_TRUE(game.IsRunning());
  game.Signal(SIGTERM);
  game.Wait();
  const std::string errors = game.Errors();
  EXPECT_THAT(errors, HasSubstr("The settings file names \"name199999\", which is no record of the game"));
  EXPECT_THAT(errors, HasSubstr("The settings \"BuildSet\" hold a value of the wrong kind"));
}

TEST_F(CommandLineTest, AnInstalledGameFindsItsBundlesAndNamesOneThatIsMissingOrDamaged) {
  Process install({"cmake", "--install", program.parent_path(), "--prefix", temp / "prefix"});
  ASSERT_EQ(install.Wait(), 0) << install.Errors();
  EXPECT_TRUE(fs::exists(temp / "prefix/share/doc/doorstep/copyright"));
  // From here on Run starts the installed copy rather than the one in the build folder.
  program = temp / "prefix/games/doorstep";
  ExpectOneLine(Run({}), kUnusable, "There is no display");  // the last thing that it checks

  // A bundle removed in one round stays away in the next. The second round therefore expects the
  // damaged Android/gamedatas to be named while Android/sounds is missing too, which makes the
  // order of this list matter.
  for (const char* name : {"Android/sounds", "Android/gamedatas", "resources"}) {
    const fs::path bundle = temp / "prefix/share/doorstep/bundles" / name;
    // Half a file stands for a damaged bundle; the removal after it makes the same bundle a
    // missing one.
    fs::resize_file(bundle, fs::file_size(bundle) / 2);
    ExpectOneLine(Run({}), kUnusable, bundle);
    fs::remove(bundle);
    ExpectOneLine(Run({}), kUnusable, bundle);
  }
}

}  // namespace
