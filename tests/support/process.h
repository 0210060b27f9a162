#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

/// Asks again and again, in real time; false when `holds` has not held within 60 s.
[[nodiscard]] bool Eventually(const std::function<bool()>& holds);

/// Another program, running beside the test. It is killed when this object goes, or the test dies.
class Process {
 public:
  /// `environment` changes the test's own: "NAME=value" sets a variable, "NAME" removes it.
  explicit Process(std::vector<std::string> command, const std::vector<std::string>& environment = {});
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return id_; }
  bool IsRunning();
  void Signal(int signal);
  /// Its exit status, or minus the signal that ended it. Throws when it does not end.
  int Wait();

  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

 private:
  TempFolder streams_;
  pid_t id_;
  std::optional<int> status_;
};
