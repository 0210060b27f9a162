#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace host {

/// The player's web browser.
class Browser {
 public:
  /// Only http and https: anything else, like a failure to start the browser, is a warning in the log.
  void Open(const std::string& url);
  /// Collects the launchers that have ended, without waiting for the others.
  void Reap();

 private:
  std::vector<pid_t> launchers_;
};

}  // namespace host
