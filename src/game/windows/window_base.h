#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "game/data/names.h"

namespace Brisel1 {

/// The layer of a window. `Down` lies under the input blocker and the tutorial; the others lie over them.
enum class Depth { Down, Mid, Top };

/// A window is made once and from then on only shown and hidden.
class WindowBase : public Component {
 public:
  Depth m_Depth = Depth::Down;
  WindowName m_WindowName{};

  virtual void Init(WindowName Name) { m_WindowName = Name; }
  /// Shows it, on top of its layer.
  virtual void Open();
  virtual void Close() { SetActive(false); }
  void Btn_CloseWindow();
};

}  // namespace Brisel1
