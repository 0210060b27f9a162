#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The log may be written from any thread.
void LogInfo(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);

/// Hears every line for as long as it lives: on the writer's thread, one line at a time.
class LogListener {
 public:
  using Callback = std::function<void(LogLevel, std::string_view)>;
  explicit LogListener(Callback callback);
  LogListener(const LogListener&) = delete;
  LogListener& operator=(const LogListener&) = delete;
  ~LogListener();

 private:
  Callback callback_;
};

/// Runs somebody else's code. What it throws becomes an error line, and the caller goes on.
template <class Call>
void Guarded(Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    LogError(error.what());
  }
}

}  // namespace engine
