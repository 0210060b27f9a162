#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A trigger box. When it begins or ceases to overlap another one, as seen in a fixed step, the components of
/// its node get `OnTriggerEnter` or `OnTriggerExit`. A collider that is disabled leaves at once.
class Collider : public Component {
 public:
  Vec2 size;    ///< zero: the node's
  Vec2 offset;  ///< from the middle of the node

  /// Upright, on the screen.
  Rect Bounds() const;

  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void SetTouching(Collider& other, bool touching);

  std::vector<Collider*> touching_;
};

}  // namespace engine
