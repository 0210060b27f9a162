#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Z_SDK {

/// A short message that floats up and goes by itself. Toasts in a row stand one below the other, a few at
/// most; one more waits until they have gone, and then starts a new column where the first stood.
class ZVFloatingToast : public Component {
 public:
  /// Each call makes a new one, and switches the overlay's mask off.
  static void Show(const std::string& msg);
  /// Called by the template's animation.
  void AnimEnd();

  void Start() override;

  std::string m_msg;
  Ref<Node> m_FloatingTrans;  ///< the plate behind the text; hidden while the toast waits
  Ref<Image> m_FloatingBg;
  Ref<Text> m_FloatingText;

 private:
  /// Shows it in the column, when there is room. False while it must wait.
  bool TakePlace();

  int place_ = -1;  ///< in its column, from the top; -1 while it waits
};

}  // namespace Z_SDK
