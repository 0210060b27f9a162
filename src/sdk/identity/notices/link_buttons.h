#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/ui/button.h"

// Buttons on a pop-up that open a web page.
namespace Z_SDK {

/// Where no address is set, these open the texts that ship with the game.
class UserPermissionRequest : public Component {
 public:
  void OnCreate() override;

  Ref<Button> m_Button1;  ///< the user agreement
  Ref<Button> m_Button2;  ///< the privacy policy

 private:
  void OpenTerms();
  void OpenPrivacy();
};

/// Both buttons open the notice on the protection of minors. Without its address they are not shown.
class NonageRequest : public Component {
 public:
  void OnCreate() override;

  std::string m_Url1;  ///< empty: the setting "minorsNoticeUrl"
  Ref<Button> m_Button1, m_Button2;

 private:
  void OpenNotice();
};

}  // namespace Z_SDK
