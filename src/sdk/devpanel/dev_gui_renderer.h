#pragma once

#include <concepts>

#include "core/text/type_name.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "sdk/devpanel/dev_pannel.h"
#include "sdk/devpanel/develope_button_register.h"

/// The panel's pages, and which of them shows. Main thread only.
namespace Zelvik::Develope::DevGUIRenderer {

using RegistrarFactory = std::function<std::unique_ptr<DevelopeButtonRegister>()>;
void Register(RegistrarFactory make);

/// Has `Init` make a T and let it add its items.
template <std::derived_from<DevelopeButtonRegister> T>
void Register() {
  Register([]() -> std::unique_ptr<DevelopeButtonRegister> {
    if constexpr (std::derived_from<T, Component>) {
      LogInfo("不应该 对Mono的派生类 " + ShortTypeName(typeid(T)) + " 进行new操作,跳过");
      return nullptr;
    } else {
      return std::make_unique<T>();
    }
  });
}

/// Builds the pages, once per run.
void Init();
// Null until then.
DevPannel* root();
IDevGUIContainer* CurrentContainer();
/// Ignores null.
void SetPannel(IDevGUIContainer* pannel);

bool IsOpen();
void ToggleVisible(bool isOpen);
/// Draws the current page while the panel is open.
void OnGUI();

/// Pixels for each of the panel's units. `SetMatrix` fits them to the screen, until `BackMatrix`.
Vec2 Matrix();
void SetMatrix();
void BackMatrix();

}  // namespace Zelvik::Develope::DevGUIRenderer
