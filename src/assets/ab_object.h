#pragma once

#include <memory>
#include <string>
#include <variant>

#include "core/namespaces.h"
#include "engine/assets/bundle.h"
#include "engine/scene/component.h"

namespace Zelvik {

/// Holds one loaded bundle, on a node of its name under "[ABGroup]".
class ABObject : public Component {
 public:
  using AnyAsset = std::variant<std::monostate, SpritePtr, TemplatePtr, AudioClipPtr, TextAssetPtr, FontPtr>;

  static ABObject& Create(const std::string& abname, BundlePtr abundle);

  template <class T>
  std::shared_ptr<const T> LoadAsset(const std::string& name) const {
    if (!bundle) throw std::runtime_error("the bundle has been unloaded");
    return bundle->Load<T>(name);
  }
  AnyAsset LoadAsset(const std::string& name) const;

  /// Assets that somebody still holds stay valid either way, and go with their last holder.
  void Unload(bool unloadAllLoadedObjects);

  std::string abName;
  BundlePtr bundle;
};

}  // namespace Zelvik
