#pragma once

#include <string>

#include "engine/input/focus.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/ui/text.h"

namespace engine {

/// Text that the player types. A tap gives it the keyboard; a press elsewhere, Escape or (on one line) Enter
/// takes it away. A text too long for the label slides to keep the caret in sight: give the node a `Clip`.
class InputField : public Focusable, public ClickHandler {
 public:
  Ref<Text> label;         ///< shows the text
  Ref<Text> placeholder;   ///< shown while there is none; may be empty
  int characterLimit = 0;  ///< 0: none
  bool multiLine = false;
  // Listeners read `text()`.
  Event onValueChanged;
  Event onEndEdit;

  const std::string& text() const { return text_; }
  void SetText(const std::string& text);

  void OnPointerClick(const PointerEvent& event) override;
  void OnKeyboard(const InputEvent& event) override;
  void OnFocusLost() override;
  void OnCreate() override;
  void LateUpdate() override;

 private:
  void Press(Key key);
  /// Puts what may be typed of `typed` in place of the bytes from `begin` to `end`.
  void Replace(std::size_t begin, std::size_t end, const std::string& typed);
  void ShowText();
  void ShowCaret();

  std::string text_;
  std::string composition_;  ///< what the input method has not settled yet
  std::size_t caret_ = 0;    ///< in bytes
  double lastEdit_ = 0;      ///< the caret blinks from then on
  Ref<Node> caretNode_;
  Vec2 labelHome_;
};

}  // namespace engine
