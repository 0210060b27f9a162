/*
 * Ties a loaded bundle to a scene node, from `Create` until `Unload` drops the bundle and destroys
 * the node.
 */
#include "assets/ab_object.h"

#include "core/singleton/mono_singleton_creator.h"

namespace Zelvik {

ABObject& ABObject::Create(const std::string& abname, BundlePtr abundle) {
  auto& holder = Node::Create(abname, &MonoSingletonCreator::BuildPath("[ABGroup]")).AddComponent<ABObject>();
  holder.abName = abname;
  holder.bundle = std::move(abundle);
  return holder;
}

// The first type that has the name wins: a sprite and a template both called "Star" give the
// sprite. With no match the variant holds `std::monostate`.
ABObject::AnyAsset ABObject::LoadAsset(const std::string& name) const {
  if (auto asset = LoadAsset<Sprite>(name)) return asset;
  if (auto asset = LoadAsset<Template>(name)) return asset;
  if (auto asset = LoadAsset<AudioClip>(name)) return asset;
  if (auto asset = LoadAsset<TextAsset>(name)) return asset;
  if (auto asset = LoadAsset<Font>(name)) return asset;
  return {};
}

void ABObject::Unload(bool /*unloadAllLoadedObjects*/) {
  bundle.reset();
  node().Destroy();
}

}  // namespace Zelvik
