/*
 * Moves the keyboard between components, telling the old holder before the new one takes over.
 */
#include "engine/input/focus.h"

#include "engine/base/run_local.h"

namespace engine {
namespace {

struct Keyboard {
  Ref<Focusable> holder;
};

}  // namespace

Focusable* Focusable::Focused() { return RunLocal<Keyboard>().holder; }

void Focusable::Focus() {
  if (Focusable* holder = Focused(); holder && holder != this) holder->Unfocus();
  if (IsLive()) RunLocal<Keyboard>().holder = this;
}

void Focusable::Unfocus() {
  if (!IsFocused()) return;
  // Cleared first, so an `OnFocusLost` that calls `Unfocus` again returns at once.
  RunLocal<Keyboard>().holder = nullptr;
  OnFocusLost();
}

}  // namespace engine
