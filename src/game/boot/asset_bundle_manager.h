#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/template.h"
#include "engine/time/routine.h"
#include "game/boot/boot_component.h"
#include "game/data/names.h"

namespace Brisel1 {

/// The game's door to its four bundles.
class AssetBundleManager : public BootComponent<AssetBundleManager> {
 public:
  Routine Init();

  /// T is Sprite, Template, AudioClip or TextAsset. Null when the bundle or the asset is missing.
  template <class T>
  std::shared_ptr<const T> LoadAsset(AssetBundleNames AssetBundleName, const std::string& AssetName) const;

  /// `callback` comes once, when all have loaded or failed.
  void LoadAssetBundleAsync(const std::vector<std::string>& abNames, Action callback) const;
};

/// From "textures"; null when it is missing.
SpritePtr LoadSprite(const std::string& name);
/// From "prefabs". Without it the player would face an empty window, so the game quits, and this throws.
TemplatePtr LoadPrefab(const std::string& name);

/// Instantiates a template whose root carries a T.
template <class T>
T& Spawn(const Template& prefab, Node* parent) {
  Node& root = prefab.Instantiate(parent);
  if (T* component = root.GetComponent<T>()) return *component;
  root.Destroy();
  throw std::runtime_error("The template " + prefab.name() + " lacks its script");
}

}  // namespace Brisel1
