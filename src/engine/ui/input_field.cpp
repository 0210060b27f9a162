/*
 * Keeps a UTF-8 string with a byte caret and turns clicks, keys and input-method text into edits
 * of it. Typing, deletion, SetText and the loss of focus all go through Replace, which filters,
 * limits, moves the caret, refreshes the label and then tells listeners. Unsettled input-method
 * text is kept apart and only spliced into the label at the caret. LateUpdate blinks the caret and
 * slides the label after it.
 */
#include "engine/ui/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/app/app.h"
#include "engine/reflect/declare.h"
#include "engine/ui/image.h"

namespace engine {

COMPONENT(InputField, Component) {
  FIELDS(label, characterLimit, multiLine, onValueChanged, onEndEdit);
  OPTIONAL_FIELDS(placeholder);
}

namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkPeriod = 1;

// In UTF-8 the later bytes of a character all have the form 10xxxxxx.
bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// The neighbouring places between the characters of a UTF-8 text.
std::size_t Next(const std::string& text, std::size_t at) {
  while (at < text.size() && !StartsCharacter(text[++at])) continue;
  // At the end this is the size, since the terminating null byte counts as a start.
  return at;
}

std::size_t Previous(const std::string& text, std::size_t at) {
  while (at > 0 && !StartsCharacter(text[--at])) continue;
  return at;
}

}  // namespace

void InputField::SetText(const std::string& text) { Replace(0, text_.size(), text); }

void InputField::OnCreate() {
  label->richText = false;
  label->wrap = multiLine;
  labelHome_ = label->node().position;
  caretNode_ = Node::Create("Caret", &label->node());
  caretNode_->AddComponent<Image>().color = label->color;
  caretNode_->SetActive(false);
  ShowText();
}

void InputField::OnPointerClick(const PointerEvent& event) {
  Focus();
  lastEdit_ = Time::RealNow();
  // While composing, the label holds more bytes than text_, so its caret places would not match.
  if (!composition_.empty()) return;
  const Vec2 point = label->node().WorldToLocal(event.position);
  const auto distance = [&](std::size_t at) {
    const Vec2 away = label->CaretAt(at).Center() - point;
    return std::pair(std::abs(away.y), std::abs(away.x));  // the line comes first
  };
  caret_ = 0;
  for (std::size_t at = 0; at < text_.size();) {
    at = Next(text_, at);
    if (distance(at) <= distance(caret_)) caret_ = at;
  }
}

void InputField::OnKeyboard(const InputEvent& event) {
  lastEdit_ = Time::RealNow();
  if (event.kind == InputEvent::Kind::KeyDown) {
    if (composition_.empty()) Press(event.key);  // otherwise the key is the input method's
  } else if (event.kind == InputEvent::Kind::Composition) {
    composition_ = event.text;
    ShowText();
  } else {
    Replace(caret_, caret_, event.text);
  }
}

void InputField::Press(Key key) {
  switch (key) {
    case Key::Backspace: return Replace(Previous(text_, caret_), caret_, "");
    case Key::Delete: return Replace(caret_, Next(text_, caret_), "");
    case Key::Enter: return multiLine ? Replace(caret_, caret_, "\n") : Unfocus();
    case Key::Escape:
    case Key::Tab: return Unfocus();
    case Key::Left: caret_ = Previous(text_, caret_); break;
    case Key::Right: caret_ = Next(text_, caret_); break;
    // Without an earlier line feed, rfind gives npos and adding 1 wraps to 0. At caret 0 the
    // subtraction would wrap instead and search the whole text.
    case Key::Home: caret_ = caret_ == 0 ? 0 : text_.rfind('\n', caret_ - 1) + 1; break;
    case Key::End: caret_ = std::min(text_.find('\n', caret_), text_.size()); break;
    default: break;
  }
}

void InputField::Replace(std::size_t begin, std::size_t end, const std::string& typed) {
  std::string edited = text_, added = typed;
  edited.erase(begin, end - begin);
  // The byte is unsigned, or the parts of non-ASCII characters could count as negative and be
  // dropped.
  std::erase_if(added, [&](unsigned char byte) { return byte < ' ' && !(multiLine && byte == '\n'); });
  if (characterLimit > 0) {
    std::size_t kept = 0;
    // With a limit of 5 and 4 characters left, typing "abc" keeps only the "a".
    for (auto count = std::ranges::count_if(edited, StartsCharacter); count < characterLimit; ++count) {
      kept = Next(added, kept);
    }
    added.resize(kept);
  }
  edited.insert(begin, added);

  caret_ = begin + added.size();
  composition_.clear();
  text_.swap(edited);
  ShowText();
  // After the swap edited holds the old text, so setting the same text again tells nobody.
  if (text_ != edited) onValueChanged.Invoke();
}

void InputField::OnFocusLost() {
  App::Current().host().SetTextInput(std::nullopt);
  // Unsettled text is kept as if typed, so onValueChanged can come before onEndEdit.
  Replace(caret_, caret_, composition_);
  onEndEdit.Invoke();
}

void InputField::ShowText() {
  if (label) label->text = std::string(text_).insert(caret_, composition_);
  if (placeholder) placeholder->SetActive(text_.empty() && composition_.empty());
}

void InputField::LateUpdate() {
  const bool lit = std::fmod(Time::RealNow() - lastEdit_, kBlinkPeriod) < kBlinkPeriod / 2;
  caretNode_->SetActive(IsFocused() && lit);
  if (!IsFocused()) return;
  ShowCaret();
  App::Current().host().SetTextInput(node().WorldBounds());
}

void InputField::ShowCaret() {
  const Rect caret = label->CaretAt(caret_ + composition_.size());
  caretNode_->size = {kCaretWidth, caret.Size().y};
  caretNode_->SetLocalPosition(caret.Center());

  const Rect box = label->node().LocalRect();
  const auto slide = [&](float Vec2::*axis) {
    // Zero while the caret is inside; a box ending at 100 and a caret at 130 give -30, which moves
    // the text left.
    return std::max(0.0f, box.min.*axis - caret.min.*axis) + std::min(0.0f, box.max.*axis - caret.max.*axis);
  };
  label->node().position = labelHome_ + (multiLine ? Vec2{0, slide(&Vec2::y)} : Vec2{slide(&Vec2::x), 0});
}

}  // namespace engine
