/*
 * Hands web addresses to the desktop's launcher as a separate process. Open starts it without
 * waiting and keeps its pid; Reap has to be called now and then, or ended launchers would stay
 * behind as zombies.
 */
#include "host/desktop/browser.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "engine/base/log.h"
#include "engine/net/web_address.h"

namespace host {
namespace {

constexpr const char* kLauncher = "xdg-open";

}  // namespace

void Browser::Open(const std::string& url) {
  if (!engine::IsWebAddress(url))
    return engine::LogWarning("Only http and https addresses are opened in the browser");

  // The browser outlives the game: it gets none of our files, signal settings or terminal.
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigfillset(&signals);
  // Ignored signals stay ignored in a started program, and Launch ignores SIGPIPE, so each one is
  // put back to its default.
  posix_spawnattr_setsigdefault(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

  // No shell reads these, so an & in the address needs no quoting.
  char* const arguments[] = {const_cast<char*>(kLauncher), const_cast<char*>(url.c_str()), nullptr};
  pid_t launcher = 0;
  const int error = posix_spawnp(&launcher, kLauncher, &files, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  if (error == 0) return launchers_.push_back(launcher);
  engine::LogWarning(
      fmt::format("Cannot start the browser ({}): {}", kLauncher, std::generic_category().message(error)));
}

void Browser::Reap() {
  // waitpid gives 0 only while the launcher still runs; its pid or an error both drop the entry.
  std::erase_if(launchers_, [](pid_t launcher) { return waitpid(launcher, nullptr, WNOHANG) != 0; });
}

}  // namespace host
