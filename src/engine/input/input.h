#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {

enum class Key { None, Escape, Enter, Tab, Backspace, Delete, Left, Right, Home, End, F1 };

/// What a host reports.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,
    KeyDown,
    Text,         ///< typed, pasted, or settled by the input method
    Composition,  ///< what the input method shows before it settles
    Background,
    Foreground,
    Quit,
  };
  Kind kind;
  Vec2 position;  ///< screen pixels from the lower left
  Vec2 wheel;     ///< notches; up and right are positive
  Key key = Key::None;
  std::string text;
};

/// The input of this frame.
namespace Input {

Vec2 PointerPosition();
bool PointerPressed();
bool PointerReleased();
bool KeyPressed(Key key);
const std::vector<InputEvent>& Events();

/// The frame loop's call: takes the frame's events and sends those of the pointer to their handlers, unless
/// the immediate-mode GUI lies under it.
void Dispatch(const std::vector<InputEvent>& events, bool pointerIsOnGui);

}  // namespace Input
}  // namespace engine
