#pragma once

#include <string>
#include <string_view>

#include "core/singleton/singleton.h"
#include "core/text/type_name.h"
#include "engine/scene/scene.h"

namespace Zelvik {

/// Where a scene singleton lives. A class declares it as a public member:
///
///   static constexpr MonoSingletonAttribute kPlace{"Z_SDK/TimeMgr"};
///
/// Without one it is the child of "[MonoSingelton]" that is named after the class.
struct MonoSingletonAttribute {
  std::string_view PathInHierarchy;
  bool DontDestroy = true;  ///< whether a first level that has to be made survives scene loads
};

namespace MonoSingletonCreator {

/// In this mode singletons are made without a running application, go at once and survive no scene load.
bool IsUnitTestMode();
void SetUnitTestMode(bool on);
bool CanCreate();

/// The node at a path of names joined by "/", made level by level where it is missing. The first level may
/// be any active node.
Node& BuildPath(std::string_view path, bool dontDestroy = true);
Node& BuildPlace(const MonoSingletonAttribute& place, const std::string& className);

/// The T that is already on an active node, or else a new one in its place.
template <class T>
T& FindOrPlace() {
  if (T* existing = Scene::FindComponent<T>()) return *existing;
  const std::string name = ShortTypeName(typeid(T));
  if constexpr (requires { T::kPlace; }) {
    return BuildPlace(T::kPlace, name).template AddComponent<T>();
  } else {
    return BuildPath("[MonoSingelton]/" + name).template AddComponent<T>();
  }
}

/// Null while the application is not running.
template <class T>
T* CreateMonoSingleton() {
  if (!CanCreate()) return nullptr;
  T& made = FindOrPlace<T>();
  static_cast<ISingleton&>(made).OnSingletonInit();
  return &made;
}

/// At the end of the frame; in unit-test mode at once.
void Destroy(Node& node);
Node& TopLevelOf(Node& node);

}  // namespace MonoSingletonCreator
}  // namespace Zelvik
