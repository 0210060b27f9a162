/*
 * Runs a command through env as a child process whose two output streams are appended to files in
 * a temporary folder, so a talkative program never blocks on a full pipe. IsRunning reaps the
 * child and keeps its status; Signal and Wait go through it, so an id that was already reaped is
 * not signalled.
 */
#include "support/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/storage/files.h"

bool Eventually(const std::function<bool()>& holds) {
  using namespace std::chrono;
  for (const auto deadline = steady_clock::now() + 60s; !holds(); std::this_thread::sleep_for(5ms)) {
    if (steady_clock::now() > deadline) return false;
  }
  return true;
}

Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment) {
  std::vector<std::string> words{"env"};
  for (const std::string& change : environment) {
    const bool sets = change.find('=') != std::string::npos;
    // Removals go in front because env takes options only before assignments: {"A=1", "B"} gives
    // `env --unset=B A=1 command`.
    words.insert(sets ? words.end() : words.begin() + 1, sets ? change : "--unset=" + change);
  }
  words.insert(words.end(), command.begin(), command.end());
  // The extra element stays null, which execvp needs as the end of the list.
  std::vector<char*> arguments(words.size() + 1);
  for (std::size_t i = 0; i < words.size(); ++i) arguments[i] = words[i].data();

  const auto create = [this](const char* name) {
    return open((streams_ / name).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  };
  const int output = create("output"), errors = create("errors");
  id_ = fork();
  if (id_ == 0) {
    // Linux ties this to the thread that forked, so the child also dies when that thread ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    std::signal(SIGINT, SIG_DFL);  // a shell's background job ignores it, and would hand that down
    dup2(output, STDOUT_FILENO);
    dup2(errors, STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  close(output);
  close(errors);
  if (id_ < 0) throw std::system_error(errno, std::generic_category(), command.front());
}

Process::~Process() {
  Signal(SIGKILL);
  // Without a kept status the killed child still has to be reaped, or it would stay a zombie.
  if (!status_) waitpid(id_, nullptr, 0);
}

bool Process::IsRunning() {
  if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) == id_) {
    // Exit status 3 is kept as 3, death by SIGKILL as -9.
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  }
  return !status_;
}

void Process::Signal(int signal) {
  if (IsRunning()) kill(id_, signal);
}

int Process::Wait() {
  if (!Eventually([this] { return !IsRunning(); }))
    throw std::runtime_error("A program did not end: " + Errors());
  return *status_;
}

std::string Process::Output() const { return engine::ReadWholeFile(streams_ / "output"); }

std::string Process::Errors() const { return engine::ReadWholeFile(streams_ / "errors"); }
