#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Brisel1 {

/// An endless background: two panels of one width drift to the right, and the one that leaves goes back.
class MoveBG : public Component {
 public:
  Ref<Node> backGroundCanvasA, backGroundCanvasB;
  float MoveNumber = 3;  ///< units per frame, also in a pause
  bool IsMove = true;

  void Start() override;
  void Update() override;

 private:
  Vec2 fixStartPosition, leftLimitPosition;  ///< a panel jumps to the first when it reaches the second
};

}  // namespace Brisel1
