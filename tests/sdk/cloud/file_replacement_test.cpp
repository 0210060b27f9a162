#include "sdk/cloud/file_replacement.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdio.h>

#include <atomic>
#include <iostream>
#include <thread>

#include "cloud_test.h"
#include "core/crypto/digest.h"
#include "support/temp_folder.h"

namespace {

using namespace Z_SDK;
namespace fs = std::filesystem;

// Another program puts a link in place of a folder of the save, or of an entry about to be replaced, after
// the replacement was planned and before it is carried out: nothing is moved through the link or as one,
// nothing outside the folder changes, and all stays as it was.
TEST(FileReplacement, RefusesALinkPutInTheWayAfterThePlan) {
  for (const char* planted : {"zelvik", "zelvik/data", "zelvik/mark"}) {
    SCOPED_TRACE(planted);
    const TempFolder temp;
    const fs::path root = temp / "data", outside = temp / "outside";
    WriteFiles(root, {{"zelvik/mark", "old"}, {"zelvik/data/a", "old"}, {"Mark", "old"}});
    WriteFiles(temp / "archive", {{"zelvik/mark", "new"}, {"zelvik/data/b", "new"}, {"Mark", "new"}});
    FileReplacement replacement(root);
    replacement.Empty(root / "zelvik");
    replacement.CopyInto(temp / "archive", root);

    rename(root / planted, outside);
    create_symlink(outside, root / planted);
    const auto outer = [&] {
      return is_directory(outside) ? FilesIn(outside) : Files{{"", engine::ReadWholeFile(outside)}};
    };
    const Files before = FilesIn(root), beyond = outer();
    EXPECT_THROW(replacement.Commit(), std::exception);
    EXPECT_EQ(outer(), beyond) << "something behind the link changed";
    EXPECT_TRUE(is_symlink(symlink_status(root / planted)));
    EXPECT_EQ(FilesIn(root), before);
    EXPECT_FALSE(exists(symlink_status(root / FileReplacement::kWorkFolder)));
  }
}

/// A journal of this release's form, sealed with its checksum.
std::string WholeJournal(const std::vector<std::pair<std::string, std::string>>& records) {
  std::string journal = "replacement 2\n";
  for (const auto& [kind, place] : records) journal.append(kind).append("\t").append(place).push_back('\0');
  journal.append("end\t" + Zelvik::Sha256Hex(journal)).push_back('\0');
  return journal;
}

/// Every entry below `folder` that is a link, but for those in the work folder.
std::vector<std::string> LinksIn(const fs::path& folder) {
  std::vector<std::string> links;
  for (auto entry = fs::recursive_directory_iterator(folder); entry != fs::recursive_directory_iterator();
       ++entry) {
    if (entry->path().filename() == FileReplacement::kWorkFolder) entry.disable_recursion_pending();
    if (entry->is_symlink()) links.push_back(entry->path().lexically_relative(folder));
  }
  return links;
}

// Another program swaps an entry of the old tree, or a folder on its way, or a folder of the save, for a link
// and back again, over and over, while a start puts the old save back: whenever the swap lands, between a
// look at the entry and its move or after both, the start may stop, but the start moves no link into the
// save, and nothing behind a link is moved or removed.
TEST(FileReplacement, MovesNoLinkSwappedInMidwayIntoTheSaveAndNothingBehindOne) {
  struct Case {
    const char* name;
    std::string swapped;  ///< below the data folder
    std::string journal;
  };
  const Case cases[] = {
      {"an old file, with no journal", ".replacement/old/Mark", ""},
      {"an old file, with a whole journal", ".replacement/old/Mark", WholeJournal({{"old", "Mark"}})},
      {"the folder of an old file, with no journal", ".replacement/old/zelvik", ""},
      {"the folder of an old file, with a whole journal", ".replacement/old/zelvik",
       WholeJournal({{"old", "zelvik/mark"}})},
      {"a folder of the save, with no journal", "zelvik", ""},
      {"a folder of the save, with a whole journal", "zelvik", WholeJournal({{"old", "zelvik/mark"}})},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    int linked = 0, stopped = 0;
    constexpr int kTries = 40;
    for (int round = 0; round < kTries; ++round) {
      const TempFolder temp;
      const fs::path root = temp / "data", work = root / FileReplacement::kWorkFolder,
                     outside = temp / "outside", swap = temp / "swap";
      WriteFiles(root, {{"Mark", "new"}, {"zelvik/mark", "new"}});
      WriteFiles(work / "old", {{"Mark", "old"}, {"zelvik/mark", "old"}});
      create_directories(work / "new");
      if (!test.journal.empty()) engine::WriteFileAtomically(work / "journal", test.journal);
      WriteFiles(outside, {{"mark", "outside"}});
      create_symlink(test.swapped.ends_with("Mark") ? outside / "mark" : outside, swap);
      const Files beyond = FilesIn(outside);

      std::atomic<bool> done = false;
      std::thread vandal([&] {
        const fs::path entry = root / test.swapped;
        while (!done) renameat2(AT_FDCWD, entry.c_str(), AT_FDCWD, swap.c_str(), RENAME_EXCHANGE);
      });
      try {
        FileReplacement::Recover(root);
      } catch (const std::exception&) {
        ++stopped;
      }
      done = true;
      vandal.join();
      ASSERT_EQ(FilesIn(outside), beyond) << "something behind a link changed, round " << round;
      // Where the save itself is swapped, the link that stays there is the other program's.
      linked += test.swapped.starts_with(".replacement") && !LinksIn(root).empty();
    }
    std::cout << fmt::format("{}: {} of {} starts stopped\n", test.name, stopped, kTries);
    EXPECT_EQ(linked, 0) << "of " << kTries << " starts";
  }
}

}  // namespace
