#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/base/action.h"
#include "engine/ui/text.h"

namespace Z_SDK {

/// Asks whether the player really wants to cancel the account.
class Pop_ExitAccountTip : public Component {
 public:
  /// `onExitAction` runs when the player confirms; it may be empty.
  static void Open(Action onExitAction);

  void Btn_Ok();
  void Btn_Cancel() { Closed(); }
  void Closed();

  void OnEnable() override;

  std::vector<Ref<Text>> texts;  ///< these take the SDK's font
  Action onExitAction;
};

}  // namespace Z_SDK
