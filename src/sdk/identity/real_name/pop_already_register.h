#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/overlay/authentication_pop_base.h"

namespace Z_SDK {

/// Offers the identity that the user record holds already, in place of the form.
class Pop_AlreadyRegister : public AuthenticationPopBase {
 public:
  /// `closeAction` runs once the player has an identity, this one or another; it may be empty.
  static Pop_AlreadyRegister& Open(Action closeAction);
  void OnOpen(Action onClose) { closeAction = std::move(onClose); }

  /// Every character after the one at `startIndex` becomes "*".
  static std::string GetxxxString(std::string_view Input, int startIndex);

  void Start() override;

  Ref<Button> Btn_Know, Btn_Cancel;
  Ref<Text> cardID;

 private:
  void Confirm();
  void Cancel();

  Action closeAction;
};

}  // namespace Z_SDK
