/*
 * Formats tagged lines and passes warnings and errors on to the engine's log; report goes through
 * e, and only in a debug build.
 */
#include "core/log/log.h"

#include <fmt/core.h>

#include "core/platform/platform.h"
#include "engine/base/log.h"

namespace Zelvik::Log {
namespace {

std::string Tagged(std::string_view tag, std::string_view message) {
  return fmt::format("===[{}]==:  {}", tag, message);
}

}  // namespace

void w(std::string_view message) { LogWarning(message); }

void w(std::string_view tag, std::string_view message) { LogWarning(Tagged(tag, message)); }

void e(std::string_view message) { LogError(message); }

void e(std::string_view tag, std::string_view message) { LogError(Tagged(tag, message)); }

std::string OneLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
    // characters without this cast. A newline becomes "\x0a".
    const auto byte = static_cast<unsigned char>(c);
    line += byte < ' ' || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
  }
  return line;
}

void report(std::string_view message) {
  if (Platform::IsDebug()) e(message);
}

}  // namespace Zelvik::Log
