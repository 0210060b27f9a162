#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"

namespace Brisel1 {

/// A console for debugging that keeps every line of the log. An error opens it again after it was closed.
class LogToScreen : public Component {
 public:
  struct Entry {
    std::string message;
    LogLevel type;
  };

  bool collapse = false;  ///< leaves out a line that repeats the one before
  bool m_DrawWindow = true;

  /// The lines that it lists, oldest first.
  std::vector<const Entry*> Shown() const;

  void OnCreate() override;
  void Update() override;
  bool WantsGui() const override { return m_DrawWindow; }
  void OnGui() override;

 private:
  void DrawLines() const;
  void DrawButtons();

  std::vector<Entry> logs;
  // Any thread may log: lines wait here for the next frame.
  std::mutex mutex_;
  std::vector<Entry> arrived_;
  std::optional<LogListener> listener_;
};

}  // namespace Brisel1
