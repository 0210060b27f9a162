/*
 * Maps platform permissions to the groups shown to the player, fills the row for a group, and
 * passes the platform's answers to optional handlers.
 */
#include "sdk/identity/notices/permissions.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

RECORD(PermissionItem) { FIELDS(permission, name, des, icon); }
RECORD(PermissionCfg) { FIELDS(permissionItems); }
COMPONENT(Sol_PermissionCell, Component) { FIELDS(name, des, icon); }

// The match is exact, and the pointer leads into permissionItems, so it holds only while this
// record is neither changed nor destroyed.
const PermissionItem* PermissionCfg::Find(std::string_view key) const {
  for (const PermissionItem& item : permissionItems) {
    if (std::ranges::count(item.permission, key) > 0) return &item;
  }
  return nullptr;
}

void Sol_PermissionCell::Init(const PermissionItem& permissionItem) {
  des->text = permissionItem.des;
  name->text = permissionItem.name;
  icon->sprite = Resources::LoadSprite(permissionItem.icon);
  // A group whose sprite is not found shows no image at all.
  icon->SetActive(icon->sprite != nullptr);
}

void PermissionCallbacks::onPermissionGranted(const std::string& permission) const {
  if (PermissionGranted) PermissionGranted(permission);
}

void PermissionCallbacks::onPermissionDenied(const std::string& permission) const {
  if (PermissionDenied) PermissionDenied(permission);
}

void PermissionCallbacks::onPermissionDeniedAndDontAskAgain(const std::string& permission) const {
  // With neither handler set the answer is dropped, since onPermissionDenied tests its own handler
  // too.
  PermissionDeniedAndDontAskAgain ? PermissionDeniedAndDontAskAgain(permission)
                                  : onPermissionDenied(permission);
}

}  // namespace Z_SDK
