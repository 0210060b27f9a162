#pragma once

#include <optional>

#include "core/singleton/mono_singleton.h"
#include "engine/base/log.h"
#include "sdk/devpanel/dev_items.h"

namespace Zelvik::Develope {

/// Shows the developer panel. In a debug build F1 opens and closes it; in any other it never appears.
class DevelopeManager : public MonoSingleton<DevelopeManager> {
 public:
  struct Statics {
    TextAction OnLogCallback;  ///< hears what `LogCallback` lets through
    bool Inited = false;
    bool canInit = true;
    Vec2 _startPosition;              ///< of the swipe
    std::optional<double> startTime;  ///< of the swipe, in real seconds
  };
  static Statics& Shared();

  /// The start-up hook.
  static void InitAuto();

  /// Builds the pages, if that is still to do.
  void Init();
  void Open();
  void Close();
  void Toggle();

  // For a test build to call; the game itself does not.
  /// Once: starts a routine that ends when `canInit` holds.
  static void InitIfNeed();
  /// Passes error lines on, in red, while the developer flag is set.
  static void LogCallback(const std::string& condition, const std::string& stackTrace, LogLevel type);
  /// In every frame. Escape, or on the channel ZUD a long swipe upwards, makes the manager. Typing "."
  /// doubles the time scale, "," halves it, "/" restores it and "m" makes it a tenth.
  static void EditorCheatUpdate();

  void Update() override;
  bool WantsGui() const override;
  void OnGui() override;
};

}  // namespace Zelvik::Develope
