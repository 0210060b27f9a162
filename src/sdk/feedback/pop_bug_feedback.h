#pragma once

#include <string>
#include <vector>

#include "engine/ui/input_field.h"
#include "sdk/overlay/authentication_pop_base.h"

namespace Zelvik {

/// The form on which a player reports a problem.
class Pop_BugFeedback : public Z_SDK::AuthenticationPopBase {
 public:
  static constexpr const char* EMAIL_PATTERN =
      R"(^[a-zA-Z0-9_+&*-]+(?:\.[a-zA-Z0-9_+&*-]+)*@(?:[a-zA-Z0-9-]+\.)+[a-zA-Z]{2,7}$)";

  static void OpenBugFeedback();
  static bool IsEmail(const std::string& email);
  static bool IsQQ(const std::string& qq);

  /// Sends and closes, or else says in a toast what is missing.
  void Btn_Send();
  void Btn_Close();

  void Start() override;

  std::vector<Ref<Text>> texts;  ///< these take the SDK's font
  Ref<Text> m_btnText, m_TitleText, m_NamePlaceholder, m_BodyPlaceholder;
  Ref<InputField> m_input1;  ///< the contact
  Ref<InputField> m_input2;  ///< the description

 private:
  bool isSending = false;
};

}  // namespace Zelvik
