/*
 * Passes on clicks while interactable, and scales what is painted after it while it is held.
 */
#include "engine/ui/button.h"

#include "engine/reflect/declare.h"
#include "engine/render/draw_list.h"

namespace engine {

COMPONENT(Button, Component) { FIELDS(onClick, interactable, pressScale); }

void Button::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick.Invoke();
}

void Button::Paint(Painter& painter) {
  if (!pressed_ || !interactable) return;
  // Keeps the centre in place: with the centre at 100 and a scale of 0.9, 10 + 100 * 0.9 is 100
  // again.
  const Vec2 fixedPoint = painter.rect.Center() * (1 - pressScale);
  painter.toScreen = painter.toScreen * Transform::From(fixedPoint, 0, {pressScale, pressScale});
}

}  // namespace engine
