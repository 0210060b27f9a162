#include "sdk/cloud/file_replacement.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cloud_test.h"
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

}  // namespace
