/*
 * Shows, places and removes nodes of the scene. The single-axis setters read the current position
 * and write it back whole with one coordinate replaced, in world or local space according to their
 * name.
 */
#include "core/scene/placement.h"

#include "engine/animation/animator.h"

namespace Zelvik::SceneExtensions {

void SetActive(Component* graphic, bool value) { SetActiveTry(graphic, value); }

void Reset(Node* object) {
  if (!object) return;
  object->SetLocalPosition({});
  object->scale = {1, 1};
}

void InitTransformLocal(AnyNode trans) {
  // `Reset` takes a plain pointer, hence `&*`; it leaves the rotation alone, which the next step
  // clears.
  Reset(&*trans);
  trans->rotation = 0;
}

void SetPositionX(AnyNode trans, float value) { trans->SetWorldPosition({value, trans->WorldPosition().y}); }

void SetPositionY(AnyNode trans, float value) { trans->SetWorldPosition({trans->WorldPosition().x, value}); }

Vec3 GetPositionZ_Zero(AnyNode trans) {
  const Vec2 world = trans->WorldPosition();
  return {world.x, world.y, 0};
}

void SetLocalPositionX(AnyNode trans, float value) {
  trans->SetLocalPosition({value, trans->LocalPosition().y});
}

void SetLocalPositionY(AnyNode trans, float value) {
  trans->SetLocalPosition({trans->LocalPosition().x, value});
}

void PlayLastFrame(Animator* anin) {
  if (!anin) return;
  anin->speed = 1;
  anin->Play();
  // Skipping comes after `Play`, so that there is a started clip to take to its end.
  anin->SkipToEnd();
}

void RemoveAllChild(AnyNode t, const Node* exclude, bool isImmediate) {
  // The children are copied first because destroying them can change the list being walked.
  // Inserting at the front reverses the order: a, b, c go as c, b, a.
  std::vector<Ref<Node>> lastFirst;
  for (const auto& child : t->children()) lastFirst.insert(lastFirst.begin(), child.get());
  for (const Ref<Node>& child : lastFirst) {
    // A `Ref` is null once its node is gone, which can happen when destroying one child takes
    // another with it.
    if (!child || child == exclude) continue;
    isImmediate ? child->DestroyNow() : child->Destroy();
  }
}

}  // namespace Zelvik::SceneExtensions
