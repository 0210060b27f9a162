/*
 * Scrolls two panels by one step per frame and sends a panel that reaches the right limit back to
 * the left.
 */
#include "game/widgets/move_bg.h"

#include <cmath>

#include "engine/reflect/declare.h"

namespace Brisel1 {

COMPONENT(MoveBG, Component) { FIELDS(backGroundCanvasA, backGroundCanvasB, MoveNumber, IsMove); }

void MoveBG::Start() {
  const float width = backGroundCanvasA->LocalRect().Size().x;
  backGroundCanvasB->position.x -= width;
  fixStartPosition = backGroundCanvasB->position;
  leftLimitPosition = {width, 0};
}

void MoveBG::Update() {
  if (!IsMove) return;
  const auto panels = {backGroundCanvasA, backGroundCanvasB};
  for (const Ref<Node>& panel : panels) panel->position.x += MoveNumber;
  for (const Ref<Node>& panel : panels) {
    // A step seldom lands right on the limit, so closer than one step counts: at width 640 and
    // step 3, a panel from 0 jumps at 639.
    if (std::abs(panel->position.x - leftLimitPosition.x) >= MoveNumber) continue;
    panel->position = fixStartPosition;
    break;
  }
}

}  // namespace Brisel1
