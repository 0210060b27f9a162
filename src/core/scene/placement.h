#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

// Showing, placing and removing nodes.
namespace Zelvik::SceneExtensions {

/// Shows or hides a component's node; nothing for null.
void SetActive(Component* graphic, bool value);

/// The same for a node or a component, held by pointer or by `Ref`, which it gives back.
template <class Handle>
Handle SetActiveTry(Handle target, bool value) {
  if (target) target->SetActive(value);
  return target;
}

/// Puts the node on its parent's pivot, unscaled; nothing for null.
void Reset(Node* object);
/// The same, and unturned.
void InitTransformLocal(AnyNode trans);

// The scene is flat: a node has no third coordinate.
void SetPositionX(AnyNode trans, float value);
void SetPositionY(AnyNode trans, float value);
Vec3 GetPositionZ_Zero(AnyNode trans);
void SetLocalPositionX(AnyNode trans, float value);
void SetLocalPositionY(AnyNode trans, float value);
inline void SetAnchoredPositionX(AnyNode trans, float value) { trans->position.x = value; }
inline void SetAnchoredPositionY(AnyNode trans, float value) { trans->position.y = value; }
inline void SetAnchoredPositionZero(AnyNode trans) { trans->position = {}; }

/// Shows the last frame of its first clip; nothing for null.
void PlayLastFrame(Animator* anin);

/// Destroys every child but `exclude`: at once, or at the end of the frame.
void RemoveAllChild(AnyNode t, const Node* exclude = nullptr, bool isImmediate = false);

}  // namespace Zelvik::SceneExtensions
