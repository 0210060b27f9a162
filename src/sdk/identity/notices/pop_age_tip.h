#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "sdk/overlay/authentication_pop_base.h"

namespace Z_SDK {

/// The age-rating notice.
class Pop_AgeTip : public AuthenticationPopBase {
 public:
  /// A `text` takes the place of the template's.
  static void Open(const std::string& text);
  /// The newest; null once it is closed.
  static Pop_AgeTip* instance();
  void Closed();

  void Start() override;

  Ref<Button> Btn_Know;
  Ref<Text> m_Text;
  std::vector<Ref<Text>> texts;  ///< these take the SDK's font
};

}  // namespace Z_SDK
