/*
 * Hands each line to the registered listeners in the order they were made, under one mutex that
 * also guards their list.
 */
#include "engine/base/log.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Audience {
  // Recursive, so that a callback may itself write to the log.
  std::recursive_mutex mutex;
  std::vector<const LogListener::Callback*> callbacks;
};

Audience& TheAudience() {
  static Audience audience;
  return audience;
}

void Write(LogLevel level, std::string_view line) {
  // Held during the callbacks, so a listener destroyed on another thread waits until the line is
  // delivered.
  const std::scoped_lock lock(TheAudience().mutex);
  for (const auto* callback : TheAudience().callbacks) (*callback)(level, line);
}

}  // namespace

void LogInfo(std::string_view line) { Write(LogLevel::Info, line); }
void LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void LogError(std::string_view line) { Write(LogLevel::Error, line); }

LogListener::LogListener(Callback callback) : callback_(std::move(callback)) {
  const std::scoped_lock lock(TheAudience().mutex);
  // The address identifies the listener on removal; it stays valid because listeners cannot be
  // copied.
  TheAudience().callbacks.push_back(&callback_);
}

LogListener::~LogListener() {
  const std::scoped_lock lock(TheAudience().mutex);
  std::erase(TheAudience().callbacks, &callback_);
}

}  // namespace engine
