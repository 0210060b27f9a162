#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/ui/text.h"

namespace engine {

/// Text that the player types. A tap gives it the keyboard; a press elsewhere, Escape or (on one line) Enter
/// takes it away.
class InputField : public Component, public ClickHandler {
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

  bool IsFocused() const;
  void Focus();
  void EndEdit();

  void OnPointerClick(const PointerEvent& event) override;
  void OnCreate() override;
  void Update() override;
  void OnDisable() override { EndEdit(); }

 private:
  void Insert(const std::string& typed);
  void Press(Key key);
  void Show();

  std::string text_;
  std::string composition_;  ///< what the input method has not settled yet
  std::size_t caret_ = 0;    ///< in bytes
  double lastEdit_ = 0;      ///< the caret blinks from then on
  Ref<Node> caretNode_;
};

}  // namespace engine
