#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/ui/button.h"

// Buttons on a pop-up that open a web page. One whose address is empty is not shown.
namespace Z_SDK {

class UserPermissionRequest : public Component {
 public:
  void OnCreate() override;

  Ref<Button> m_Button1;  ///< the user agreement
  Ref<Button> m_Button2;  ///< the privacy policy

 private:
  void OpenTerms();
  void OpenPrivacy();
};

/// Both buttons open the notice on the protection of minors.
class NonageRequest : public Component {
 public:
  void OnCreate() override;

  std::string m_Url1;  ///< empty: the setting "minorsNoticeUrl"
  Ref<Button> m_Button1, m_Button2;

 private:
  void OpenNotice();
};

}  // namespace Z_SDK
