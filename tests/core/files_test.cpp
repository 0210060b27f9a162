/*
 * Tests the two file kits on real folders below the fixture's temporary one: reading, replacing,
 * deleting and copying. Tree lists what a folder holds, so a case can check both what is left and
 * that nothing extra appeared.
 */
#include <fstream>
#include <set>

#include "core/files/file_util.h"
#include "core/files/file_utils.h"
#include "support/app_test.h"

namespace Zelvik {
namespace {

namespace fs = std::filesystem;
using namespace Core::FileUtil;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class FilesTest : public AppTest {
 protected:
  // Paths are relative to the folder and sorted by the set, so the expected lists are in
  // alphabetical order.
  std::set<std::string> Tree(const std::string& folder) const {
    std::set<std::string> names;
    for (const fs::path& entry : fs::recursive_directory_iterator(temp / folder)) {
      names.insert(entry.lexically_relative(temp / folder));
    }
    return names;
  }
};

TEST_F(FilesTest, AWriteNeverEmptiesTheOldFile) {
  ASSERT_TRUE(WriteFile("deep/record", "old"));
  // Opened before the second write and read after it. It still yields "old", which shows that the
  // file was replaced as a whole and not truncated in place.
  std::ifstream reader(dataFolder / "deep/record");
  ASSERT_TRUE(WriteFile("deep/record", "new"));
  EXPECT_EQ(std::string(std::istreambuf_iterator(reader), {}), "old");
  EXPECT_EQ(ReadFile("deep/record"), "new");
  EXPECT_THAT(Tree("data/deep"), ElementsAre("record"));
}

TEST_F(FilesTest, AMissingFileIsSilentAndAFailureIsAWarning) {
  EXPECT_EQ(ReadFile("missing"), "");
  EXPECT_FALSE(ReadFileByPathToByte(temp / "missing"));
  DeleteFile("missing");
  EXPECT_THAT(LogLines(), IsEmpty());

  std::string why;
  EXPECT_FALSE(WriteFileByPath("bare-name", "text", &why));
  EXPECT_THAT(LogLines(), ElementsAre(why));
  ASSERT_TRUE(WriteFile("file", "text"));
  // "file" is a regular file, so no folder can be made of it. Both kits fail here, but together
  // they log one error.
  EXPECT_FALSE(WriteFile("file/below", "text"));
  EXPECT_FALSE(FileUtils::WriteFile("file/below", "text"));
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(FilesTest, TheOlderKitWritesAMarkThatOnlyByteReadsShow) {
  ASSERT_TRUE(FileUtils::WriteFile("old", "text"));
  // The mark is the three-byte UTF-8 signature EF BB BF, which the text readers of both kits
  // strip.
  EXPECT_EQ(ReadFileByPathToByte(dataFolder / "old"), "\xEF\xBB\xBFtext");
  EXPECT_EQ(ReadFile("old"), "text");
  EXPECT_EQ(FileUtils::ReadFile("old"), "text");
  FileUtils::DeleteFile("old");
  EXPECT_EQ(FileUtils::ReadFile("old"), "");
}

TEST_F(FilesTest, EmptyingAFolderSparesAndroidResAndWhatLinksPointTo) {
  for (const char* name :
       {"a/top", "a/res/x", "a/Android/x", "a/Android/res/x", "a/Android/obb/x", "out/x"}) {
    WriteFileByPath(temp / name, "");
  }
  fs::create_directory_symlink(temp / "out", temp / "a/link");

  DeleteDirAllFiles(temp / "missing", true);
  // With false, res survives directly under the folder as well. DeleteDirectory then removes it
  // and spares just the res inside Android. The link goes, but the folder it points to keeps its
  // file.
  DeleteDirAllFiles(temp / "a", false);
  EXPECT_FALSE(fs::exists(temp / "a/top"));
  EXPECT_TRUE(fs::exists(temp / "a/res/x"));
  DeleteDirectory(temp / "a", false);
  EXPECT_THAT(Tree("a"), ElementsAre("Android", "Android/res", "Android/res/x"));
  EXPECT_THAT(Tree("out"), ElementsAre("x"));
  DeleteDirectory(temp / "a", true);
  EXPECT_FALSE(fs::exists(temp / "a"));
  EXPECT_ANY_THROW(DeleteAllFile(temp / "a", true));
}

TEST_F(FilesTest, CopiesOverwriteAndEndEvenIntoTheirOwnSource) {
  WriteFileByPath(temp / "from/top", "new");
  WriteFileByPath(temp / "from/sub/x", "");
  WriteFileByPath(temp / "to/top", "old");
  EXPECT_ANY_THROW(CopyFile(temp / "from/top", temp / "to/top", false));
  // The false leaves out subfolders; files that exist are overwritten all the same, unlike with
  // CopyFile above.
  CopyFolder(temp / "from", temp / "to", false);
  EXPECT_THAT(Tree("to"), ElementsAre("top"));
  EXPECT_EQ(ReadFileByPath(temp / "to/top"), "new");

  // The target lies inside the source. The copy must not contain itself, or copying would feed on
  // its own output without end.
  CopyDir(temp / "from", temp / "from/sub/copy");
  EXPECT_THAT(Tree("from/sub/copy"), ElementsAre("sub", "sub/x", "top"));

  CopyFolder(temp / "missing", temp / "nowhere", true);
  CopyDir(temp / "missing", temp / "nowhere");
  EXPECT_THAT(LogLines(), ElementsAre("无法复制!"));
}

}  // namespace
}  // namespace Zelvik
