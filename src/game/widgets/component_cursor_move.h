#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Brisel1 {

enum class CursorDirection { Down, Up, Left, Right };

/// Bobs its node, an arrow or a hand, towards what it points at.
class ComponentCursorMove : public Component {
 public:
  CursorDirection m_Direction = CursorDirection::Down;

  void OnCreate() override;
  void OnEnable() override { tween::Play(&node()); }
  void OnDisable() override { tween::Pause(&node()); }
};

}  // namespace Brisel1
