#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/namespaces.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Z_SDK {

/// A group of the platform's permissions that the player sees as one.
struct PermissionItem {
  std::vector<std::string> permission;
  std::string name, des;
  std::string icon;  ///< a packaged sprite
};

/// The packaged record "Cfg/PermissionCfg".
struct PermissionCfg {
  std::vector<PermissionItem> permissionItems;

  /// The first group with that permission, or null.
  const PermissionItem* Find(std::string_view key) const;
};

/// The row that shows one group.
class Sol_PermissionCell : public Component {
 public:
  void Init(const PermissionItem& permissionItem);

  Ref<Text> name, des;
  Ref<Image> icon;
};

/// Takes the platform's answer for each permission.
struct PermissionCallbacks {
  using Handler = std::function<void(const std::string& permission)>;
  Handler PermissionGranted, PermissionDenied, PermissionDeniedAndDontAskAgain;

  void onPermissionGranted(const std::string& permission) const;
  void onPermissionDenied(const std::string& permission) const;
  /// Counts as a plain refusal when nobody listens for it.
  void onPermissionDeniedAndDontAskAgain(const std::string& permission) const;
};

}  // namespace Z_SDK
