/*
 * Turns one SDL event into at most one event for the engine, and into nothing when the game has no
 * use for it. Pointer positions pass through the window's ToScreen. A key press becomes a KeyDown
 * or, for a paste, the clipboard's text, while typed characters come separately as SDL_TEXTINPUT.
 */
#include "host/desktop/sdl_input.h"

#include "host/desktop/window.h"

namespace host {
namespace {

using engine::InputEvent;
using engine::Key;
using Kind = InputEvent::Kind;

// Copies the text and frees SDL's buffer, so the pointer must not be used afterwards. Null gives
// an empty string.
std::string TakeText(char* owned) {
  std::string text = owned ? owned : "";
  SDL_free(owned);
  return text;
}

Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return Key::Escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_TAB: return Key::Tab;
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_F1: return Key::F1;
    default: return Key::None;
  }
}

// A keycode above SDLK_DELETE, which is 127, lies outside ASCII. On a Russian layout the V key
// gives 1084 and still pastes with Ctrl; on Dvorak it gives k, 107, and does not.
bool IsPaste(const SDL_Keysym& key) {
  // In a layout without Latin letters the shortcut stays where V is printed.
  const bool isV = key.sym == SDLK_v || (key.sym > SDLK_DELETE && key.scancode == SDL_SCANCODE_V);
  return (isV && (key.mod & KMOD_CTRL)) || (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT));
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
  // With no text field active, Ctrl+V falls through to KeyOf, which has no key for it, and is
  // dropped.
  if (IsPaste(event.keysym) && SDL_IsTextInputActive()) {
    return InputEvent{.kind = Kind::Text, .text = TakeText(SDL_GetClipboardText())};
  }
  const Key key = KeyOf(event.keysym.sym);
  // Escape and F1 act once however long they are held, while keys such as Backspace and the arrows
  // repeat.
  const bool repeats = key != Key::Escape && key != Key::F1;
  if (key == Key::None || (event.repeat && !repeats)) return std::nullopt;
  return InputEvent{.kind = Kind::KeyDown, .key = key};
}

}  // namespace

std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return InputEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                        window.ToScreen(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      return InputEvent{Kind::PointerMove, window.ToScreen(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL:
      return InputEvent{Kind::Wheel,
                        window.ToScreen(event.wheel.mouseX, event.wheel.mouseY),
                        {event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN: return TranslateKey(event.key);
    case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
    case SDL_TEXTEDITING_EXT:
      // The extended event carries an allocated string that the receiver must free, unlike the
      // arrays inside the two events above.
      return InputEvent{.kind = Kind::Composition, .text = TakeText(event.editExt.text)};
    default: return std::nullopt;
  }
}

}  // namespace host
