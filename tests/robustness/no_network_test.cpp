#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>

#include <csignal>
#include <cstddef>
#include <future>
#include <iostream>

#include "support/window_test.h"

namespace {

/// Runs `work` on a thread whose programs the kernel ends, with SIGSYS, when they ask for an internet socket.
/// Looking up a name needs one too.
int WithoutSockets(const std::function<int()>& work) {
  sock_filter rules[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 4),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET, 1, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AF_INET6, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog filter{std::size(rules), rules};
  const auto confined = [&] {
    EXPECT_EQ(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    EXPECT_EQ(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter), 0);
    return work();
  };
  return std::async(std::launch::async, confined).get();
}

class NoNetwork : public WindowTest {
 protected:
  /// The exit status of the real program, run up to its logo or else until it ends by itself.
  int StartAndEnd() {
    return WithoutSockets([this] {
      Launch("doorstep");
      EXPECT_TRUE(Eventually([this] { return exists(dataFolder / "Collect") || !program->IsRunning(); }));
      program->Signal(SIGTERM);
      return program->Wait();
    });
  }
};

int RunWithoutSockets(const std::vector<std::string>& command) {
  return WithoutSockets([&] {
    Process program(command);
    const int status = program.Wait();
    std::cout << program.Output() << program.Errors();
    return status;
  });
}

TEST_F(NoNetwork, TheProgramStartsAndEndsWithoutASocket) {
  EXPECT_EQ(RunWithoutSockets({"bash", "-c", ": </dev/udp/127.0.0.1/9"}), -SIGSYS)
      << "the trap does not spring";
  EXPECT_EQ(StartAndEnd(), 0);
}

TEST(NoNetworkInPlay, TheCampaignTheAdvertsAndTheWindowsNeedNoSocket) {
  const std::string tests = SOURCE_FOLDER "/tests/";
  EXPECT_EQ(
      RunWithoutSockets({BuiltProgram("playtest"), tests + "walkthroughs/campaign.play",
                         tests + "plays/adverts-gold.play", tests + "plays/monkey-from-the-title.play"}),
      0);
}

}  // namespace
