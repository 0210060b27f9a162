#pragma once

#include "core/namespaces.h"
#include "engine/base/run_local.h"
#include "engine/scene/component.h"

namespace Brisel1 {

/// The node that carries the `GameManager`. Throws before it has been created.
Node& BootObject();

/// A manager that is added to the boot object on first use and stays for the run.
template <class T>
class BootComponent : public Component {
 public:
  static T& Instance() {
    Ref<T>& instance = RunLocal<Ref<T>>();
    if (!instance) instance = BootObject().AddComponent<T>();
    return *instance;
  }
};

}  // namespace Brisel1
