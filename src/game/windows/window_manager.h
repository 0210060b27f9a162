#pragma once

#include <map>

#include "game/boot/boot_component.h"
#include "game/windows/window_base.h"

namespace Brisel1 {

/// Asking for a window as a class that it is not throws.
class WindowManager : public BootComponent<WindowManager> {
 public:
  void Init() {}

  /// Makes the window on its first opening.
  template <class T = WindowBase>
  T& OpenWindow(WindowName Name) {
    WindowBase& window = Obtain(Name);
    window.Open();
    return dynamic_cast<T&>(window);
  }

  /// Null until it has been opened once.
  template <class T = WindowBase>
  T* GetWindow(WindowName Name) const {
    const auto found = m_WindowDic.find(Name);
    return found == m_WindowDic.end() ? nullptr : &dynamic_cast<T&>(*found->second);
  }

  bool IsShown(WindowName Name) const;
  void CloseWindow(WindowName Name) const;

 private:
  WindowBase& Obtain(WindowName name);

  std::map<WindowName, Ref<WindowBase>> m_WindowDic;
};

}  // namespace Brisel1
