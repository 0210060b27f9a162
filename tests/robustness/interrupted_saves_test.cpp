/*
 * Saves the game while something gets in the way, then starts it again and reads back what the
 * files hold. One test kills a forked child amid endless saves, and a number in shared memory
 * tells which save was last complete. The other plays while files cannot be written.
 */
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <thread>

#include "rough_test.h"
#include "support/process.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

using InterruptedSaves = RoughTest;

/// A number that a process shares with its children.
class SharedNumber {
 public:
  SharedNumber() = default;
  SharedNumber(const SharedNumber&) = delete;
  ~SharedNumber() { munmap(memory_, sizeof(int)); }

  std::atomic_ref<int> operator*() const { return std::atomic_ref(*static_cast<int*>(memory_)); }

 private:
  // Shared, so that the parent sees what the child stores after the fork. A fresh mapping is
  // zeroed, so the count starts at 0.
  void* memory_ = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
};

TEST_F(InterruptedSaves, AfterAKillEachFileIsItsOldOrItsNewSelf) {
  SharedNumber saved;
  for (int round = 0; round < Rounds(20); ++round) {
    app.reset();  // a child gets none of the threads
    // With 5 saved, a kill may leave files at 6, so the next round starts at 7 and waits for a
    // save of its own.
    const int first = *saved + 2;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (!Try("restart").empty()) _exit(EXIT_FAILURE);
      for (int mark = first;; *saved = mark++) SaveMarks(mark);
    }
    // It saves without a break, so that any moment is in the middle of a save.
    EXPECT_TRUE(Eventually([&] { return *saved >= first; }));
    std::this_thread::sleep_for(std::chrono::microseconds(vandal.Roll(20'000)));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    ASSERT_EQ(Try("restart"), "");
    const int whole = *saved;
    // The kill may fall between two files, or after the last file but before the number is stored.
    ASSERT_THAT(ReadMarks(), Each(Pair(_, AnyOf(whole, whole + 1)))) << "round " << round;
  }
}

/// Nothing can be written while it lives. A small file system is really filled; on any other, files may not
/// grow instead.
class FullDisk {
 public:
  explicit FullDisk(const fs::path& folder) : ballast_(folder / "ballast") {
    getrlimit(RLIMIT_FSIZE, &limit_);
    if (fs::space(folder).capacity <= kSmall) {
      for (std::ofstream file(ballast_); file << std::string(512, 'x') << std::flush;) {
      }
    } else {
      // Only the soft limit drops; the hard one stays, so that the destructor may raise it again.
      const rlimit fewBytes{10, limit_.rlim_max};
      setrlimit(RLIMIT_FSIZE, &fewBytes);
    }
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, handler_);
    fs::remove(ballast_);
  }

 private:
  static constexpr std::uintmax_t kSmall = 16 << 20;

  fs::path ballast_;
  rlimit limit_;
  // Runs before the constructor's body lowers the limit, so that a write past it fails with an
  // error instead of ending the process.
  sighandler_t handler_ = std::signal(SIGXFSZ, SIG_IGN);
};

TEST_F(InterruptedSaves, OnAFullDiskTheGamePlaysAndKeepsWhatItHad) {
  const auto playOnAFullDisk = [this] {
    const FullDisk full(temp.path());
    std::string failure = Try("restart" + kTour);
    if (failure.empty()) SaveMarks(8);
    app.reset();
    return failure;
  };
  // The 7 comes from the end of the first pass. The 8 tried on the full disk must not show up in
  // either.
  for (const int before : {0, 7}) {
    SCOPED_TRACE(before == 0 ? "the first start" : "a later start");
    ASSERT_EQ(playOnAFullDisk(), "");
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Cannot write " + (dataFolder / "Setting").string())));

    ASSERT_EQ(Try("restart"), "");
    EXPECT_THAT(ReadMarks(), Each(Pair(_, before)));
    SaveMarks(7);
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

}  // namespace
