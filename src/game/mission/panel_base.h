#pragma once

#include <deque>

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Brisel1 {

/// A close-up inside a mission. `MissionBase::Btn_PanelClose` closes the newest one.
class PanelBase : public Component {
 public:
  /// Whether it opens, and whether it closes, behind a fade to black.
  std::deque<bool> m_IsDrakOpenClose{false, false};

  virtual void Btn_Open();
  virtual void Init() {}
  virtual void Open() { SetActive(true); }
  virtual void Close() { SetActive(false); }
};

}  // namespace Brisel1
