#pragma once

#include "engine/ui/text.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// Greets the player who comes back to a mission from the background. The game stays stopped behind it.
class Window_Pause : public WindowBase {
 public:
  Ref<Text> title;

  void Open() override;
  void Close() override;
};

}  // namespace Brisel1
