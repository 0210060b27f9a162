/*
 * Packs and unpacks real archives in a temporary folder and compares the files that come out with
 * those that went in. The command-line zip and unzip are the independent side: they read what
 * ZipHelper packs and make what it unpacks, and Patch then changes bytes to forge what they would
 * not write. A background job reports through a callback on the main thread, so Zip and UnZip
 * start one and Await steps the application until `outcome` is filled. Limits come from the
 * settings, which is why one test restarts midway.
 */
#include "core/zip/zip_helper.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <thread>

#include "core/threads/loom.h"
#include "core/threads/main_thread_dispatcher.h"
#include "core/threads/workers.h"
#include "engine/storage/files.h"
#include "support/app_test.h"
#include "support/shell.h"

using namespace Z_SDK;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

/// While it lives, the permissions of files hold also for root: on this thread and on those it starts.
class HeedPermissions {
 public:
  // Clears two bits in the effective set and leaves the permitted set alone, which is what lets
  // the destructor raise them again. Version 3 of the call splits the capabilities over two
  // structs, and both bits lie in the first. For a user without these capabilities nothing
  // changes.
  HeedPermissions() {
    syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct heeding[2] = {saved_[0], saved_[1]};
    heeding[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    syscall(SYS_capset, &header_, heeding);
  }
  // A copy would restore the saved set a second time, perhaps in the middle of another guard's
  // scope.
  HeedPermissions(const HeedPermissions&) = delete;
  HeedPermissions& operator=(const HeedPermissions&) = delete;
  ~HeedPermissions() { syscall(SYS_capset, &header_, saved_); }

 private:
  // The 0 is the thread id and means the calling thread, so the guard must be destroyed on the
  // thread that made it.
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

class ZipTest : public AppTest {
 protected:
  ZipTest() {
    MainThreadDispatcher::InitializeOnLoad();
    Loom::Initialize();
  }

  std::string InTemp(const std::string& command) {
    // The quotes keep a temporary path with blanks in one piece. Commands can then use names
    // relative to that folder.
    return Shell("cd '" + temp.path().string() + "' && " + command);
  }
  void Write(const std::string& folder, const Files& files) {
    for (const auto& [name, bytes] : files) WriteFileAtomically(temp / folder / name, bytes);
  }
  Files Read(const std::string& folder) {
    Files files;
    for (const auto& entry : fs::recursive_directory_iterator(temp / folder)) {
      // Folders are left out of the map, so a test that cares about an empty folder must look for
      // it itself.
      if (entry.is_regular_file())
        files[entry.path().lexically_relative(temp / folder)] = ReadWholeFile(entry);
    }
    return files;
  }
  /// Changes bytes of the archive, to make what no honest tool would.
  void Patch(const std::string& from, const std::string& to) {
    std::string bytes = ReadWholeFile(archive);
    // The search starts over after each change, so `to` must not contain `from`, or the loop would
    // not end. Both must also have the same length, because the archive's directory stores the
    // offsets of its entries. The change reaches an entry's header and the directory alike.
    for (std::size_t at; (at = bytes.find(from)) != std::string::npos;) bytes.replace(at, from.size(), to);
    WriteFileAtomically(archive, bytes);
  }

  bool Await() {
    // A job must not report before the main thread is stepped, and no earlier result may be left
    // over.
    EXPECT_FALSE(outcome);
    EXPECT_TRUE(StepUntil([&] { return outcome.has_value(); }));
    // Empties `outcome` for the next job. If the wait ran out, value() throws and ends the test
    // rather than returning a made-up result.
    return std::exchange(outcome, {}).value();
  }
  bool Zip(const fs::path& folder, const fs::path& file, std::vector<std::string> excluded = {}) {
    ZipHelper::AsyncZip(folder, file, keep, std::move(excluded));
    return Await();
  }
  bool UnZip(const std::string& filter = {}) {
    ZipHelper::AsyncUnZip(
        archive, temp / "out",
        [this](bool ok, const std::string& message) {
          // A message comes exactly when the unpacking failed.
          EXPECT_EQ(message.empty(), ok);
          keep(ok);
        },
        filter);
    return Await();
  }

  // This is also the name that packing the folder "a" gives when no archive path is passed.
  const fs::path archive = temp / "a.zip";
  std::optional<bool> outcome;
  // The thread id is taken while the fixture is built, which happens on the main thread, so a
  // callback that comes straight from a worker is noticed.
  const ZipHelper::ZipCallback keep = [this, mainThread = std::this_thread::get_id()](bool ok) {
    EXPECT_EQ(std::this_thread::get_id(), mainThread);
    outcome = ok;
  };
};

TEST_F(ZipTest, PacksWhatTheStandardToolReads) {
  // The length is given for the last value because it starts with a zero byte, which would
  // otherwise end the text.
  const Files wanted{
      {"a/b.txt", std::string(100'000, 'b')}, {"empty", ""}, {"cache", std::string("\0\xff", 2)}};
  Write("in", wanted);
  Write("in", {{"a/.DS_Store", "x"}, {"a/cache/c.txt", "x"}});
  fs::create_directory(temp / "in/e");

  // The exclusion drops the folder a/cache, yet the plain file named "cache" stays. The .DS_Store
  // file and the empty folder e are missing from the listing too.
  ASSERT_TRUE(Zip(temp / "in", archive, {"cache"}));
  EXPECT_EQ(InTemp("unzip -tq a.zip >/dev/null && unzip -Z1 a.zip | sort"), "a/b.txt\ncache\nempty\n");
  // 100'000 equal letters fit into this only if the entries are compressed.
  EXPECT_LT(fs::file_size(archive), 1000u);
  InTemp("unzip -q a.zip -d out");
  EXPECT_EQ(Read("out"), wanted);
}

TEST_F(ZipTest, AnArchiveWithoutAPathLiesBesideItsFolderEvenWhenItIsEmpty) {
  fs::create_directory(temp / "a");
  ASSERT_TRUE(Zip(temp / "a/", ""));
  EXPECT_TRUE(UnZip());
  // Read throws when the folder is absent, so this also shows that unpacking an empty archive
  // creates its target.
  EXPECT_THAT(Read("out"), IsEmpty());

  Write("a", {{"存档/é", "saved"}});
  ASSERT_TRUE(Zip(temp / "a/", ""));
  EXPECT_TRUE(UnZip());
  EXPECT_EQ(Read("out"), Read("a"));
}

TEST_F(ZipTest, RestoresWhatTheStandardToolPacked) {
  Write("in", {{"__MACOSX/a.png", "x"},
               {"data/.DS_Store", "x"},
               {"data/inner.zip", "x"},
               {"data/a.txt", "new"},
               {"Android", "file"},
               {"x/Android/a.txt", "kept"}});
  fs::create_directory(temp / "in/e");
  // With -r the tool stores entries for folders as well, which is how the empty folder e gets into
  // the archive.
  InTemp("cd in && zip -qr ../a.zip .");
  Write("out", {{"data/a.txt", "old and longer"}});

  ASSERT_TRUE(UnZip("x/"));
  // The filter lets through the entry under x/ and leaves the existing data/a.txt alone.
  EXPECT_EQ(Read("out"), (Files{{"data/a.txt", "old and longer"}, {"x/Android/a.txt", "kept"}}));
  ASSERT_TRUE(UnZip());
  // An "Android" at the top comes out as "ZipAndroid", while the one inside x keeps its name.
  // "new" is shorter than the text it replaces, so a tail of the old text would show here.
  EXPECT_EQ(Read("out"), (Files{{"data/a.txt", "new"}, {"ZipAndroid", "file"}, {"x/Android/a.txt", "kept"}}));
  EXPECT_TRUE(fs::is_directory(temp / "out/e"));
}

TEST_F(ZipTest, SkipsEntriesThatLeadOutsideOrComeTwice) {
  const std::string absolute = temp / "absolute";
  // Swapping the leading slash for a letter gives a relative name of the same length, which the
  // tool packs as it stands. Patch later puts the slash back.
  const std::string disguised = "R" + absolute.substr(1);
  Write(
      "in",
      {{"UP/escape.txt", "x"}, {"a/UP/UP/b", "x"}, {disguised, "x"}, {"one1", "first"}, {"one2", "second"}});
  InTemp("cd in && zip -q0X ../a.zip UP/escape.txt a/UP/UP/b one1 one2 " + disguised);
  // The entries become ../escape.txt and a/../../b, and both lead from "out" into the folder above
  // it.
  Patch("UP/", "../");
  Patch(disguised, absolute);
  Patch("one2", "one1");

  ASSERT_TRUE(UnZip());
  // Skipped entries do not fail the job, and of two entries with one name the first is kept.
  EXPECT_EQ(Read("out"), (Files{{"one1", "first"}}));
  for (const char* name : {"escape.txt", "b", "absolute"}) EXPECT_FALSE(fs::exists(temp / name)) << name;
}

/// No checksum covers the names, so a backup must give each the same in its header and in the directory.
TEST_F(ZipTest, HeadersMustAgreeWithTheDirectoryThoughANameMayComeTwice) {
  Write("in", {{"one1", "first"}, {"one2", "second"}});
  InTemp("cd in && zip -q0X ../a.zip one1 one2");
  const std::string packed = ReadWholeFile(archive);
  const auto renamed = [&](const std::string& to, bool inTheHeaderToo) {
    std::string bytes = packed;
    // The directory comes after the headers.
    if (inTheHeaderToo) bytes.replace(bytes.find("one2"), 4, to);
    // The last place where the name occurs is its directory entry. Storing with -0 keeps the
    // contents as they are, and neither of them contains the name.
    bytes.replace(bytes.rfind("one2"), 4, to);
    WriteFileAtomically(archive, bytes);
  };

  // Header and directory now agree on "one1" for both entries, and a repeated name alone is no
  // reason to throw.
  renamed("one1", true);
  EXPECT_NO_THROW(CheckHeaders(archive));
  // "one1" is a name that another header does carry, so it is not enough that the name exists
  // somewhere: each entry is compared with its own header.
  for (const char* to : {"one1", "one3"}) {
    renamed(to, false);
    EXPECT_THROW(CheckHeaders(archive), std::runtime_error) << to;
  }
}

TEST_F(ZipTest, NeverWritesThroughALink) {
  Write("in", {{"file", "new"}, {"folder/b", "new"}});
  Write("elsewhere", {{"victim", "old"}});
  // The first link stands where a file is to go, the second where a folder is needed on the way to
  // folder/b.
  InTemp("mkdir out && ln -s ../elsewhere/victim out/file && ln -s ../elsewhere out/folder");
  InTemp("cd in && zip -q ../a.zip file folder/b");

  EXPECT_FALSE(UnZip());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("is a link")));
  EXPECT_EQ(Read("elsewhere"), (Files{{"victim", "old"}}));
  // The victim is still "old", so reading "new" here means that the link itself was replaced by a
  // real file. The linked folder is what fails the job.
  EXPECT_EQ(ReadWholeFile(temp / "out/file"), "new");
}

TEST_F(ZipTest, PacksNoLinkButSaysSo) {
  Write("in", {{"own", "mine"}});
  Write("elsewhere", {{"secret", "theirs"}});
  // One link leads to a file, one to a folder and one to nothing. Each must be named in the log,
  // while the packing still succeeds.
  InTemp("ln -s ../elsewhere/secret in/file && ln -s ../elsewhere in/folder && ln -s nowhere in/dangling");

  ASSERT_TRUE(Zip(temp / "in", archive));
  EXPECT_EQ(InTemp("unzip -Z1 a.zip"), "own\n");
  const auto skipped = std::ranges::count_if(
      LogLines(), [](const std::string& line) { return line.ends_with(" is a link, and is not packed"); });
  EXPECT_EQ(skipped, 3);
}

/// Unpacking is bounded by the entries' sizes and number, by the bytes written and by the free space.
TEST_F(ZipTest, RefusesAnArchiveThatWouldUnpackToTooMuch) {
  // Puts a file in place first, to show that a refusal neither touches it nor leaves a part of the
  // archive beside it. The folder is removed at the end so that the next case starts afresh.
  const auto refused = [&](const std::string& why) {
    Write("out", {{"old", "kept"}});
    EXPECT_FALSE(UnZip()) << why;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(why)));
    EXPECT_EQ(Read("out"), (Files{{"old", "kept"}}));
    fs::remove_all(temp / "out");
  };
  // 100 MB of zeros in 100 KB.
  InTemp("head -c 100000000 /dev/zero | zip -q a.zip -");
  ASSERT_LT(fs::file_size(archive), 200'000u);
  refused("would unpack to more than the 67108864 bytes allowed");

  RestartWithSettings(R"({"Archives": {"maxUnpackedBytes": 1000, "maxEntries": 3}})");
  Write("in", {{"a", std::string(500, 'a')}, {"b", std::string(500, 'b')}, {"c", ""}});
  // The old archive is deleted first because zip would otherwise add to it and keep its entries.
  // 500 + 500 + 0 bytes in three entries reach both limits exactly, which is still allowed.
  InTemp("rm a.zip && cd in && zip -q ../a.zip a b c");
  EXPECT_TRUE(UnZip());
  fs::remove_all(temp / "out");
  // One more byte makes 1001.
  Write("in", {{"c", "c"}});
  InTemp("rm a.zip && cd in && zip -q ../a.zip a b c");
  refused("would unpack to more than the 1000 bytes allowed");
  // The bytes are back at 1000, so the fourth entry alone is the reason.
  Write("in", {{"c", ""}, {"d", ""}});
  InTemp("rm a.zip && cd in && zip -q ../a.zip a b c d");
  refused("holds 4 entries, more than the 3 allowed");

  // An entry that says it holds 100 bytes, and holds 900.
  Write("in", {{"a", std::string(900, 'a')}});
  InTemp("rm a.zip && cd in && zip -q ../a.zip a");
  // 900 is 0x384, stored with the lowest byte first, and 0x64 is 100. The declared size now passes
  // the limit of 1000, so the excess can be noticed only while unpacking. The lengths are given
  // because the texts contain zero bytes.
  Patch(std::string("\x84\x03\0\0", 4), std::string("\x64\0\0\0", 4));
  refused("holds more than its entry declares");

  // Entries that say they hold 4 GB each, and together more than the free space.
  RestartWithSettings(R"({"Archives": {"maxUnpackedBytes": 4611686018427387904}})");
  // Enough entries to declare more than is free: with 10'000'000'000 bytes available, the division
  // gives 2 and the count is 3, which declare about 12.9 billion. The setting above is 2^62, so
  // the configured limit does not refuse them first.
  const std::uintmax_t count = fs::space(temp.path()).available / 0xFFFF'FFF0u + 1;
  Write("in", {{"a", std::string(900, 'a')}});
  InTemp("rm a.zip && cd in && for n in $(seq " + std::to_string(count) +
         "); do cp a $n; done && zip -q ../a.zip *");
  // The size stays just below 0xFFFFFFFF, which in a zip means that the real size stands in
  // another field.
  Patch(std::string("\x84\x03\0\0", 4), std::string("\xf0\xff\xff\xff", 4));
  refused("are free");
}

TEST_F(ZipTest, AWrongChecksumFailsAndLeavesTheOldFile) {
  Write("in", {{"save", "gold=100"}});
  Write("out", {{"save", "old"}});
  // Storing without compression leaves the text readable in the archive, so Patch can change it
  // and nothing but the checksum disagrees.
  InTemp("cd in && zip -q0 ../a.zip save");
  Patch("gold=100", "gold=999");

  EXPECT_FALSE(UnZip());
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("CRC")));
  // The old file may be replaced only after the checksum has been compared.
  EXPECT_EQ(Read("out"), (Files{{"save", "old"}}));
}

TEST_F(ZipTest, AFileOrFolderThatCannotBeReadFailsThePackingAndIsNamed) {
  for (const char* unreadable : {"a/file", "a/folder"}) {
    SCOPED_TRACE(unreadable);
    fs::remove_all(temp / "in");
    Write("in", {{"a/file", "x"}, {"a/folder/b", "x"}, {"c", "x"}});
    fs::permissions(temp / "in" / unreadable, fs::perms::none);
    {
      // The guard covers the packing alone, so the steps that prepare and clear the folder keep
      // their full rights.
      const HeedPermissions heeding;
      EXPECT_FALSE(Zip(temp / "in", archive));
    }
    // Gives the rights back before the next round, or the fixture, has to delete the tree.
    fs::permissions(temp / "in" / unreadable, fs::perms::owner_all);
    const std::string cause = "Cannot read " + (temp / "in" / unreadable).string() + ": Permission denied";
    // The message names the file or folder that failed and not the archive being written.
    EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr(cause), Not(HasSubstr(archive.string())))));
    EXPECT_FALSE(fs::exists(archive));
    for (const auto& entry : fs::directory_iterator(temp.path()))
      EXPECT_THAT(entry.path().filename().string(), Not(StartsWith("."))) << "a draft is left";
  }
}

TEST_F(ZipTest, ReportsWhatIsMissing) {
  Write("in", {{"a", "x"}});
  EXPECT_FALSE(Zip("", archive));
  EXPECT_FALSE(Zip(temp / "nowhere", archive));
  // A missing folder for the archive is a failure; it is not created.
  EXPECT_FALSE(Zip(temp / "in", temp / "nowhere/a.zip"));
  EXPECT_FALSE(fs::exists(archive));

  ZipHelper::UnZip(archive, temp / "out", [&](bool ok, const std::string&) { keep(ok); });
  // The plain UnZip has called back by the time it returns, so no stepping is needed here.
  EXPECT_EQ(outcome, false);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("===解压错误:")));
}

TEST_F(ZipTest, PacksAFolderWhileTheGameSavesIntoIt) {
  // The second file is named like the draft of an interrupted save, and must not be packed.
  Write("in", {{"save", "whole"}, {".other.new", "left by a crash"}});
  // Leaving the test stops and joins this thread before the fixture's folder goes away.
  const std::jthread saving([this](std::stop_token stop) {
    while (!stop.stop_requested()) Write("in", {{"save", "whole"}});
  });
  for (int round = 0; round < 20; ++round) ASSERT_TRUE(Zip(temp / "in", archive));
  // With -p the contents of the entries are printed one after another, so a packed draft or a
  // half-written save would show in this text.
  EXPECT_EQ(InTemp("unzip -p a.zip"), "whole");
}

TEST_F(ZipTest, QuittingEndsAnUnpackingAndLeavesNoFile) {
  Write("in", {{"save", "new"}});
  ASSERT_TRUE(Zip(temp / "in", archive));
  // Waiting for the stop request first makes sure that the unpacking begins when quitting is
  // already under way, whatever the timing of the threads.
  Workers::Start([this](std::stop_token stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
    EXPECT_EQ(ZipHelper::_UnZip({archive, temp / "out"}), 1);
  });
  Restart();
  // The folder may exist, but the file from the archive must not.
  EXPECT_THAT(Read("out"), IsEmpty());
}

TEST_F(ZipTest, JobsThatOverlapKeepTheirOwnArguments) {
  const std::vector<std::string> names{"p", "q", "r", "s"};
  std::size_t restored = 0;
  for (const std::string& name : names) {
    Write(name, {{name, name}});
    // The callbacks refer to `name`, which is an element of `names` and so outlives the jobs,
    // unlike a copy made in the loop. With an empty path the archive of "p" is p.zip, which the
    // callback then unpacks into p2.
    ZipHelper::AsyncZip(temp / name, "", [&](bool) {
      ZipHelper::AsyncUnZip(temp / (name + ".zip"), temp / (name + "2"),
                            [&](bool, const std::string&) { ++restored; });
    });
  }
  // Four packings and four unpackings may be under way together. If they shared their arguments, a
  // folder would end up with the file of another or with none.
  ASSERT_TRUE(StepUntil([&] { return restored == names.size(); }));
  for (const std::string& name : names) EXPECT_EQ(Read(name + "2"), (Files{{name, name}}));
}

}  // namespace
