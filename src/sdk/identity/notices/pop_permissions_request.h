#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "sdk/identity/notices/permissions.h"
#include "sdk/overlay/authentication_pop_base.h"

namespace Z_SDK {

/// The privacy agreement, with the permissions that agreeing asks for. Refusing does not close it.
class Pop_PermissionsRequest : public AuthenticationPopBase {
 public:
  /// Without permissions. `callBack` runs once, when it closes; it may be empty.
  static Pop_PermissionsRequest& Open(Action callBack);
  /// Permissions that the record does not describe are left out.
  void OnOpen(const std::vector<std::string>& permissions, Action onClose);
  void OnRefreshUI();
  void Btn_OpenLog() { touchCount = (touchCount + 1) % 5; }

  void OnCreate() override;
  void OnEnable() override;
  void Start() override { ShowAnim(); }
  void OnDisable() override { permissionCallbacks.reset(); }

  TemplatePtr Sol_PermissionCell;
  Ref<Node> Tran_PermissionsContent;      ///< the parent of the rows
  Ref<Node> Tran_Permission, Tran_Empty;  ///< shown with and without permissions
  Ref<Button> Btn_Permissions, Btn_Refuse;

  std::shared_ptr<PermissionCallbacks> permissionCallbacks;  ///< null unless it is enabled
  std::vector<std::string> den;                              ///< the permissions that were refused

 private:
  void Agree();
  void Refuse();
  void OnAnswered(const std::string& permission, bool granted);
  void Closed();

  std::vector<Ref<Node>> solPermissionCells;
  PermissionCfg cfg;
  std::vector<std::string> waiteRequest;
  Action closeAction;
  int touchCount = 0;
};

}  // namespace Z_SDK
