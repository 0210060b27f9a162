#pragma once

#include <string>
#include <string_view>

#include "core/text/type_name.h"
#include "sdk/overlay/authentication_root.h"

/// The overlay: one canvas above the game for every pop-up of the service layer. Main thread only.
namespace Z_SDK::Authentication_Flow {

/// Makes the overlay, once per run. It stays hidden until a pop-up is added.
void CreateRootTransform();
/// Makes the overlay, or else shows it again with its mask. Null once it has been destroyed.
Node* RootTransform();
/// Null until the overlay has been made. It lasts for the run, so it can own routines.
AuthenticationRoot* root();
bool isInit();

/// The mask follows the latest call, so a pop-up that must block the game has a tap catcher of its own, as
/// the piece `sdk_popup` does. Ignores null and a pop-up that is there already.
void AddChild(Node* childTrans, bool isShowMask);
/// Destroys the pop-up, and hides the overlay after its last one.
void RemoveChild(Node* childTrans);
/// The oldest open pop-up of that name, or null.
Node* GetChildByName(std::string_view objName);
/// Only hides the overlay.
void DestroyRoot(bool isRemove = false);
/// Hides the overlay unless a pop-up is still open on it, which must not vanish under the player's hands.
void HideRootIfEmpty();

/// A toast. It is dropped while the overlay has not been made.
void ShowMsg(const std::string& _msg);

/// Adds a new instance of the packaged template "Prefab/" + `name`, called `name`. Throws when there is none.
Node& OpenPopUp(const std::string& name, bool isShowMask);

/// The same for the template that is named after its component. What the caller sets on the result is there
/// by the time of its `Start`.
template <class T>
T& OpenPopUp(bool isShowMask = true) {
  return *Ref<T>(OpenPopUp(ShortTypeName(typeid(T)), isShowMask).template GetComponent<T>());
}

}  // namespace Z_SDK::Authentication_Flow
