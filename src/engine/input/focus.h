#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {

/// A component that can hold the keyboard. One does at a time, until a press lands outside its node.
class Focusable : public Component {
 public:
  /// Null when nobody holds it.
  static Focusable* Focused();
  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void Unfocus();

  /// A key, typed text or the input method's composition.
  virtual void OnKeyboard(const InputEvent& event) = 0;
  virtual void OnFocusLost() = 0;
  void OnDisable() override { Unfocus(); }
};

}  // namespace engine
