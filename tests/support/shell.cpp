/*
 * Runs a command through sh and returns its standard output, or throws with both streams.
 */
#include "support/shell.h"

#include <stdexcept>

#include "support/process.h"

std::string Shell(const std::string& command) {
  Process shell({"sh", "-c", command});
  if (shell.Wait() != 0) throw std::runtime_error(command + " failed:\n" + shell.Output() + shell.Errors());
  return shell.Output();
}
