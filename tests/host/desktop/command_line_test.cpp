#include <algorithm>
#include <csignal>

#include "engine/storage/files.h"
#include "support/app_test.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class CommandLineTest : public testing::Test {
 protected:
  Process Run(std::vector<std::string> arguments, const std::string& variable = "DISPLAY") {
    arguments.insert(arguments.begin(), program);
    return Process(arguments, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "XDG_DATA_HOME",
                               "HOME=" + temp.path().string(), variable});
  }

  static void ExpectOneLine(Process&& game, const std::string& cause) {
    SCOPED_TRACE(cause);
    EXPECT_GT(game.Wait(), 0);
    const std::string errors = game.Errors();
    EXPECT_THAT(errors, testing::AllOf(testing::StartsWith("doorstep: "), HasSubstr(cause)));
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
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

  ExpectOneLine(Run({"--fast"}), "--fast");
  ExpectOneLine(Run({"--data"}), "--data");
  for (const char* size : {"big", "540", "540x", "540x960x2", "0x0", "-540x960", "540x99999999999"}) {
    ExpectOneLine(Run({std::string("--size=") + size}), "--size takes WxH");
  }
  ExpectOneLine(Run({"--config", temp / "absent.json"}), "absent.json: No such file");
  ExpectOneLine(Run({"--config", temp / "broken.json"}), "broken.json: it is not valid JSON");
  ExpectOneLine(Run({"--data", temp / "broken.json/saves"}), "Cannot use the data folder");
  ExpectOneLine(Run({}, "HOME="), "There is no data folder");
  ExpectOneLine(Run({}), "There is no display");
  ExpectOneLine(Run({}, "DISPLAY=nonsense"), "Cannot open the display");
}

TEST_F(CommandLineTest, ASettingOfTheWrongKindIsNamedOnceAndTheGameGoesOn) {
  for (const char* settings : {R"({"Host": {"versionCode": "first"}})", R"({"Host": {"packageName": 5}})"}) {
    SCOPED_TRACE(settings);
    engine::WriteFileAtomically(temp / "mistyped.json", settings);
    Process game = Run({"--config", temp / "mistyped.json"}, "SDL_VIDEODRIVER=dummy");
    // Analytics start after the host's native side, which reads "Host".
    ASSERT_TRUE(Eventually(
        [&] { return !game.IsRunning() || game.Errors().find("AnalyzeAsset") != std::string::npos; }));
    EXPECT_TRUE(game.IsRunning()) << game.Errors();
    game.Signal(SIGTERM);
    game.Wait();
    const std::string errors = game.Errors(),
                      warning = "The settings \"Host\" hold a value of the wrong kind";
    EXPECT_THAT(errors, testing::Not(HasSubstr("doorstep: ")));
    const std::size_t first = errors.find(warning);
    EXPECT_NE(first, std::string::npos) << errors;
    EXPECT_EQ(errors.find(warning, first + 1), std::string::npos) << "named once";
  }
}

TEST_F(CommandLineTest, AnInstalledGameFindsItsBundlesAndNamesOneThatIsMissingOrDamaged) {
  Process install({"cmake", "--install", program.parent_path(), "--prefix", temp / "prefix"});
  ASSERT_EQ(install.Wait(), 0) << install.Errors();
  EXPECT_TRUE(fs::exists(temp / "prefix/share/doc/doorstep/copyright"));
  program = temp / "prefix/games/doorstep";
  ExpectOneLine(Run({}), "There is no display");  // the last thing that it checks

  for (const char* name : {"Android/sounds", "Android/gamedatas", "resources"}) {
    const fs::path bundle = temp / "prefix/share/doorstep/bundles" / name;
    fs::resize_file(bundle, fs::file_size(bundle) / 2);
    ExpectOneLine(Run({}), bundle);
    fs::remove(bundle);
    ExpectOneLine(Run({}), bundle);
  }
}

}  // namespace
