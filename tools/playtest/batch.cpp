#include "playtest/batch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <system_error>

#include "engine/assets/resources.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "playtest/game.h"
#include "playtest/runner.h"

namespace playtest {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr unsigned kRealSecondsPerCommand = 240;
constexpr int kScriptFailed = 3;

/// One file's process. It leaves in its folder what it prints and the place that it has come to.
struct Job {
  fs::path file, folder;
  pid_t process = 0;
  std::optional<int> status;

  fs::path Output() const { return folder / "output"; }
  fs::path Place() const { return folder / "place"; }
};

bool PlayFile(const Batch& batch, const Job& job) {
  std::ofstream out(job.Output());
  out << std::unitbuf;
  const LogListener echo([&](LogLevel, std::string_view line) {
    if (batch.verbose) out << "    log: " << line << '\n';
  });

  host::HeadlessHost host;
  host.screenSize = batch.screenSize;
  host.seed = batch.seed;
  AppFolders folders = batch.folders;
  if (folders.data.empty()) folders.data = job.folder / "data";
  std::optional<App> app;

  const auto relaunch = [&](const std::optional<std::string>& settings) {
    if (settings) WriteFileAtomically(folders.settings = job.folder / "settings.json", *settings);
    app.reset();
    host.NewGame();
    app.emplace(host, folders);
  };
  const auto trace = [&](const std::string& place, const std::string& command) {
    alarm(kRealSecondsPerCommand);
    std::ofstream(job.Place()) << place;
    if (batch.verbose) out << fmt::format("{:7.2f}s {}\n", host.SecondsSinceLaunch(), command);
  };
  Runner runner(host, {relaunch, batch.shots, &out, trace});
  runner.SetPlace(job.file.string() + ":0");
  trace(runner.place(), "(start)");

  try {
    const std::string script = ReadWholeFile(job.file);
    relaunch({});
    if (batch.language) game::SetLanguage(*batch.language);
    runner.Boot();
    runner.Play(script, job.file);
    app.reset();
    runner.CheckLog();
  } catch (const std::exception& failure) {
    out << "FAIL " << runner.place() << ": " << failure.what();
    // An earlier error is often the cause.
    if (const std::string error = runner.FirstUnexpectedError(); app && !error.empty()) {
      out << " (after the error: " << error << ")";
    }
    out << '\n';
    app.reset();
    return false;
  }
  return true;
}

void Launch(const Batch& batch, Job& job) {
  fs::create_directory(job.folder);
  std::cout.flush();
  job.process = fork();
  if (job.process < 0) throw std::system_error(errno, std::generic_category(), "cannot start a process");
  if (job.process == 0) std::exit(PlayFile(batch, job) ? 0 : kScriptFailed);
}

/// True when it passed.
bool Report(const Job& job) {
  const int status = *job.status;
  std::cout << ReadWholeFile(job.Output());
  if (status == 0) {
    std::cout << "ok " << job.file.string() << '\n';
  } else if (!WIFEXITED(status) || WEXITSTATUS(status) != kScriptFailed) {
    const std::string reason = WIFEXITED(status) ? fmt::format("exited with {}", WEXITSTATUS(status))
                               : WTERMSIG(status) == SIGALRM
                                   ? "hangs"
                                   : fmt::format("crashed: {}", strsignal(WTERMSIG(status)));
    std::cout << "FAIL " << ReadWholeFile(job.Place()) << ": the game " << reason << '\n';
  }
  std::cout.flush();
  return status == 0;
}

/// Each file's game reads the settings anew, also at a restart, but a pipe gives its bytes only once: they
/// are kept in a file, one byte past the bound when there are more, so that every game judges the same.
void KeepSettingsOfAPipe(AppFolders& folders, const fs::path& scratch) {
  std::error_code unknown;
  if (!fs::is_fifo(folders.settings, unknown)) return;
  constexpr std::size_t kMost = Resources::kLargestSettingsFile;
  const std::optional<std::string> bytes = ReadFileUpTo(folders.settings, kMost);
  WriteFileAtomically(folders.settings = scratch / "settings.json",
                      bytes.value_or(std::string(kMost + 1, ' ')));
}

}  // namespace

bool PlayAll(const Batch& given) {
  Batch batch = given;
  // A folder of the player's is held for the whole batch, as a game holds it; the files' processes share it.
  std::optional<DataFolderLock> hold;
  try {
    if (!batch.folders.data.empty()) hold.emplace(batch.folders.data);
  } catch (const std::runtime_error& refused) {
    std::cerr << "playtest: " << refused.what() << '\n';
    return false;
  }
  std::string scratch = fs::temp_directory_path() / "playtest-XXXXXX";
  if (!mkdtemp(scratch.data())) throw std::system_error(errno, std::generic_category(), scratch);
  KeepSettingsOfAPipe(batch.folders, scratch);
  std::vector<Job> jobs;
  for (const fs::path& file : batch.files)
    jobs.push_back({file, fs::path(scratch) / std::to_string(jobs.size())});

  // Files that share a data folder go on from one another.
  const std::size_t atOnce = batch.folders.data.empty() ? std::max(1u, batch.jobs) : 1;
  std::size_t launched = 0, running = 0, reported = 0, passed = 0;
  while (reported < jobs.size()) {
    for (; running < atOnce && launched < jobs.size(); ++running) Launch(batch, jobs[launched++]);
    int status = 0;
    const auto ended = std::ranges::find(jobs, wait(&status), &Job::process);
    if (ended == jobs.end()) continue;
    ended->status = status;
    --running;
    while (reported < jobs.size() && jobs[reported].status) passed += Report(jobs[reported++]);
  }
  fs::remove_all(scratch);
  std::cout << fmt::format("{} passed, {} failed\n", passed, jobs.size() - passed);
  return passed == jobs.size();
}

}  // namespace playtest
