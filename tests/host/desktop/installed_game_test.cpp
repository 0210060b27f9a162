#include <fmt/format.h>

#include <fstream>

#include "engine/storage/files.h"
#include "host/build_info.h"
#include "support/app_test.h"
#include "support/window_test.h"

namespace {

namespace fs = std::filesystem;

using InstalledGameTest = WindowTest;

/// The value of a key of the desktop entry's main group; empty for none.
std::string EntryValue(const fs::path& entry, const std::string& key) {
  std::ifstream in(entry);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
  }
  return "";
}

TEST_F(InstalledGameTest, StartsFromItsMenuEntryInAWindowOfTheEntrysClass) {
  const fs::path prefix = temp / "prefix";
  Process install({"cmake", "--install", ShippedFolder().parent_path(), "--prefix", prefix});
  ASSERT_EQ(install.Wait(), 0) << install.Errors();

  const fs::path entry = prefix / "share/applications" / (std::string(host::kDesktopId) + ".desktop");
  const std::string command = EntryValue(entry, "Exec"), windowClass = EntryValue(entry, "StartupWMClass");
  ASSERT_FALSE(command.empty()) << entry;
  ASSERT_EQ(command.find_first_of(" %"), std::string::npos) << "the game takes no file: " << command;
  const fs::path icons = prefix / "share/icons/hicolor";
  const std::string icon = EntryValue(entry, "Icon");
  EXPECT_TRUE(exists(icons / "scalable/apps" / (icon + ".svg")));
  for (const int side : {48, 64, 128, 256, 512}) {
    const fs::path file = icons / fmt::format("{0}x{0}/apps/{1}.png", side, icon);
    const engine::Pixels picture = engine::DecodePicture(engine::ReadWholeFile(file), side * side);
    EXPECT_EQ(picture.width, side) << file;
    EXPECT_EQ(picture.height, side) << file;
  }

  // The entry's command, found among the prefix's programs as the menu would find it on the path.
  LaunchProgram(prefix / "bin" / command, {"--size", "540x960"});
  AwaitColor(0xffc93c);  // the title's yellow button: the installed program found its bundles
  EXPECT_EQ(WindowProperty("WM_CLASS"), fmt::format(R"(WM_CLASS(STRING) = "{0}", "{0}")", windowClass));
}

}  // namespace
