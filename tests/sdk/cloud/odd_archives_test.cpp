#include <fmt/format.h>

#include "cloud_test.h"
#include "engine/json/json.h"
#include "sdk/cloud/backup/archive_util.h"
#include "support/shell.h"

namespace {

using namespace Z_SDK;
using namespace testing;
namespace fs = std::filesystem;

/// In their order; a name may come twice, as no honest tool writes it, and one that ends in "/" is a folder.
using Entries = std::vector<std::pair<std::string, std::string>>;

/// The restores of a backup and of a cloud save, with small limits.
class OddArchives : public CloudTest {
 protected:
  OddArchives() {
    Connect(R"({"Archives": {"maxUnpackedBytes": 1000, "maxEntries": 4}})");
    WriteFiles(dataFolder, kSave);
  }

  void WriteArchive(const fs::path& archive, const Entries& entries) {
    std::string script =
        "import sys, warnings, zipfile\nwarnings.simplefilter('ignore')\n"
        "with zipfile.ZipFile(sys.argv[1], 'w') as archive:\n  pass\n";
    for (const auto& [name, bytes] : entries) {
      script +=
          fmt::format("  archive.writestr({}, {})\n", engine::Json(name).dump(), engine::Json(bytes).dump());
    }
    create_directories(archive.parent_path());
    WriteFileAtomically(temp / "archive.py", script);
    Shell(fmt::format("python3 {} {}", (temp / "archive.py").string(), archive.string()));
  }

  /// Whether the backup, of the data folder, was put in place; the application would end now.
  bool RestoreBackup(const Entries& entries) {
    const fs::path backup = dataFolder / "backups/b.zip";
    WriteArchive(backup, entries);
    bool restored = false;
    ArchiveUtil::hooks().OnRecoverAfterCall = [&](engine::Action) { restored = true; };
    const int failures = TimesLogged("存档解压失败!");
    ArchiveUtil::RecoverArchiv(backup);
    EXPECT_TRUE(StepUntil([&] { return restored || TimesLogged("存档解压失败!") > failures; }));
    return restored;
  }
  /// Whether the cloud save, of the service folder, was put in place.
  bool RestoreCloudSave(const Entries& entries) {
    WriteArchive(downloaded, entries);
    return UnZip(/*moveData=*/true).empty();
  }

  /// The save, without the archives.
  Files Save() const {
    Files save = FilesIn(dataFolder);
    std::erase_if(save, [](const auto& file) {
      return file.first.starts_with("backups/") || file.first.starts_with("cos_temp/");
    });
    return save;
  }

  static inline const Files kSave{
      {"Setting", "mine"},     {"loose\nfile", "mine"},        {"folder/a", "mine"},
      {"zelvik/file", "mine"}, {"zelvik/line\nbreak", "mine"}, {"zelvik/folder/a", "mine"}};
};

TEST_F(OddArchives, ANameTwiceIsRestoredOnceFromTheFirstEntry) {
  EXPECT_TRUE(RestoreCloudSave({{"dup", "first"}, {"dup", "second"}}));
  EXPECT_EQ(ReadWholeFile(dataFolder / "zelvik/dup"), "first");
  EXPECT_TRUE(RestoreBackup({{"zelvik/dup", "first!"}, {"zelvik/dup", "second"}}));
  EXPECT_EQ(ReadWholeFile(dataFolder / "zelvik/dup"), "first!");
}

/// Each refusal leaves the save as it was and tells why, in one line.
TEST_F(OddArchives, EveryRefusalLogsItsReason) {
  struct Refused {
    std::string why;
    std::optional<Entries> backup, cloudSave;
  };
  const std::string many(1001, 'x');
  const Refused cases[] = {
      {"is not a folder", Entries{{"Setting/", ""}}, Entries{{"file/", ""}}},
      {"loose\\x0afile is not a folder", Entries{{"loose\nfile/a", "x"}}, std::nullopt},
      {"line\\x0abreak is not a folder", std::nullopt, Entries{{"line\nbreak/a", "x"}}},
      {"is a folder", Entries{{"folder", "x"}}, Entries{{"folder", "x"}}},
      {".replacement", Entries{{".replacement/journal", "x"}}, std::nullopt},
      {"holds no file", Entries{}, std::nullopt},
      {"holds 5 entries, more than the 4 allowed", Entries(5, {"zelvik/a", "x"}), Entries(5, {"a", "x"})},
      {"would unpack to more than the 1000 bytes allowed", Entries{{"zelvik/a", many}}, Entries{{"a", many}}},
  };
  for (const Refused& refused : cases) {
    SCOPED_TRACE(refused.why);
    if (refused.backup) {
      EXPECT_FALSE(RestoreBackup(*refused.backup));
    }
    if (refused.cloudSave) {
      EXPECT_FALSE(RestoreCloudSave(*refused.cloudSave));
    }
    const auto told = std::ranges::count_if(LogLines(), [&](const std::string& line) {
      return line.find(refused.why) != std::string::npos && line.find('\n') == std::string::npos;
    });
    EXPECT_EQ(told, refused.backup.has_value() + refused.cloudSave.has_value());
    EXPECT_EQ(Save(), kSave);
    TakeErrors();
    TakeReports();
  }
}

}  // namespace
