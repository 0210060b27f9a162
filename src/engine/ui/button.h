#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"

namespace engine {

class Button : public Component, public ClickHandler, public PressHandler {
 public:
  Event onClick;
  bool interactable = true;
  /// While it is held down, the components after it and its children are drawn at this scale.
  float pressScale = 1;

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerDown(const PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const PointerEvent&) override { pressed_ = false; }
  void OnDisable() override { pressed_ = false; }

  void Paint(Painter& painter) override;

 private:
  bool pressed_ = false;
};

}  // namespace engine
