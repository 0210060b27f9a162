/*
 * Asks for consent and lists the permission groups behind it. Open loads the configuration,
 * filters the wanted permissions and then builds the rows, in that order. Agreeing stores the
 * consent, hands the permissions to the platform and closes without waiting for the answers;
 * refusing leaves the pop-up open. Closing is what lets the caller go on.
 */
#include "sdk/identity/notices/pop_permissions_request.h"

#include <fmt/format.h>

#include <set>
#include <utility>

#include "core/json/packaged_record.h"
#include "core/tools/device_tools.h"
#include "engine/assets/template.h"
#include "engine/reflect/declare.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/bind_while_enabled.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK {

COMPONENT(Pop_PermissionsRequest, AuthenticationPopBase) {
  FIELDS(Sol_PermissionCell, Tran_PermissionsContent, Tran_Permission, Tran_Empty, Btn_Permissions,
         Btn_Refuse);
  HANDLERS(Btn_OpenLog);
}

Pop_PermissionsRequest& Pop_PermissionsRequest::Open(Action callBack) {
  auto& popUp = Authentication_Flow::OpenPopUp<Pop_PermissionsRequest>();
  // With no permissions to ask for, OnRefreshUI builds no rows and shows Tran_Empty in place of
  // the list.
  popUp.OnOpen({}, std::move(callBack));
  popUp.OnRefreshUI();
  return popUp;
}

void Pop_PermissionsRequest::OnOpen(const std::vector<std::string>& permissions, Action onClose) {
  cfg = LoadPackagedRecord<PermissionCfg>("Cfg/PermissionCfg");
  waiteRequest = permissions;
  // Drops permissions that belong to no group. OnRefreshUI relies on this, as it uses the result
  // of Find without a null test.
  std::erase_if(waiteRequest, [this](const std::string& permission) { return !cfg.Find(permission); });
  closeAction = std::move(onClose);
}

void Pop_PermissionsRequest::OnRefreshUI() {
  for (const Ref<Node>& row : std::exchange(solPermissionCells, {})) row->Destroy();
  std::set<const PermissionItem*> shown;
  for (const std::string& permission : waiteRequest) {
    const PermissionItem* item = cfg.Find(permission);
    // One row per group: if two wanted permissions share an item, the second insert fails and adds
    // no row.
    if (!shown.insert(item).second) continue;
    Node& row = Sol_PermissionCell->Instantiate(Tran_PermissionsContent);
    row.GetComponent<Z_SDK::Sol_PermissionCell>()->Init(*item);
    solPermissionCells.emplace_back(row);
  }
  Btn_Permissions->interactable = true;
  Tran_Permission->SetActive(!waiteRequest.empty());
  Tran_Empty->SetActive(waiteRequest.empty());
}

void Pop_PermissionsRequest::OnCreate() {
  BindWhileEnabled(Btn_Permissions->onClick, this, &Pop_PermissionsRequest::Agree);
  BindWhileEnabled(Btn_Refuse->onClick, this, &Pop_PermissionsRequest::Refuse);
}

void Pop_PermissionsRequest::OnEnable() {
  const auto handler = [popUp = Ref<Pop_PermissionsRequest>(this)](bool granted) {
    return [popUp, granted](const std::string& permission) {
      // An answer may arrive after the pop-up has gone, so the handler holds a Ref and ignores it
      // then.
      if (popUp.IsAlive()) popUp->OnAnswered(permission, granted);
    };
  };
  permissionCallbacks = std::make_shared<PermissionCallbacks>(
      PermissionCallbacks{handler(true), handler(false), handler(false)});
}

void Pop_PermissionsRequest::Agree() {
  // Stored before Closed, whose action may go straight on with the start-up.
  AuthData::SaveAgreement("1");
  den.clear();
  Tools::RequestPermissions(fmt::to_string(fmt::join(waiteRequest, ",")));
  Btn_Permissions->interactable = false;
  Closed();
}

// closeAction is not run, so whoever waits for the agreement keeps waiting.
void Pop_PermissionsRequest::Refuse() { Authentication_Flow::ShowMsg("须同意才能进入游戏"); }

void Pop_PermissionsRequest::OnAnswered(const std::string& permission, bool granted) {
  std::erase(waiteRequest, permission);
  if (!granted) den.push_back(permission);
  if (waiteRequest.empty()) Closed();
}

void Pop_PermissionsRequest::Closed() {
  Authentication_Flow::RemoveChild(&node());
  // Closed can be reached from Agree and from the last answer; emptying closeAction first makes it
  // run once at most.
  if (const Action onClose = std::exchange(closeAction, nullptr)) onClose();
}

}  // namespace Z_SDK
