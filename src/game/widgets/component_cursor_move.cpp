/*
 * Builds one endless back-and-forth tween at creation, which enabling and disabling the component
 * then play and pause.
 */
#include "game/widgets/component_cursor_move.h"

#include <array>

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"

namespace Brisel1 {

ENUM(CursorDirection, Down, Up, Left, Right);
COMPONENT(ComponentCursorMove, Component) { FIELDS(m_Direction); }

void ComponentCursorMove::OnCreate() {
  // Indexed by the enum's order; a fifth direction without an entry would make at() throw.
  constexpr std::array<Vec2, 4> kSwings{{{0, -15}, {0, 15}, {-15, 0}, {15, 0}}};
  const Vec2 target = node().position + kSwings.at(static_cast<std::size_t>(m_Direction));
  // It waits for `OnEnable`.
  tween::Move(node(), target, 0.5s).SetLoops(kForever, LoopType::Yoyo).Pause();
}

}  // namespace Brisel1
