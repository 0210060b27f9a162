#pragma once

#include <string>

#include "engine/time/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "sdk/identity/real_name/authentication.h"
#include "sdk/overlay/authentication_pop_base.h"

namespace Z_SDK {

/// The real-name form. Only a verified identity closes it.
class Pop_Authentication : public AuthenticationPopBase {
 public:
  /// Runs `closeAction` (which may be empty) once the player is verified: at once, or through the pop-up that
  /// it takes. With `showQuickService` an identity in the user record is offered first. Does nothing while a
  /// form is open.
  static void IfNeedOpen(Action closeAction, bool showQuickService);
  /// Null while none is open.
  static Pop_Authentication* instance();

  static bool CheckChinaIDCardNumberFormat(const std::string& idCardNumber);
  /// Only the token counts; `illegalMsg` is emptied.
  static bool CheckAuthenticationIsLegal(const std::string& name, const std::string& idnumber,
                                         const std::string& pi, std::string& illegalMsg);

  void OnOpen(Action onClose) { closeAction = std::move(onClose); }
  // This title redraws and reports nothing.
  void OnRefreshUI() {}
  void LoginReport() {}
  void OutReport() {}

  void OnCreate() override;
  void Start() override { ShowAnim(); }

  Ref<Text> tipTxt;
  Ref<Button> Btn_IDcheck;
  Ref<InputField> Inpt_Name, Inpt_IDnumber;
  Ref<Image> Img_Name, Img_IDnumber;

 private:
  /// A reply is about the identity that was sent, whatever the fields hold by then.
  struct Identity {
    std::string name, idNumber;
  };

  void CommitName() { name = Inpt_Name->text(); }
  void CommitIdNumber() { idNumber = Inpt_IDnumber->text(); }
  void Check();
  Authentication::Callback ReplyHandler(const Identity& sent);
  void OnResponse(const Identity& sent, const Authentication::ResponseData& data);
  Routine Poll(Identity sent);
  void Accept(const Identity& verified, const std::string& pi);
  void Closed();

  std::string name, idNumber;
  Action closeAction;
  int requestCount = 0;  ///< the queries made for the current check
};

}  // namespace Z_SDK
