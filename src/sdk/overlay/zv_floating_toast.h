#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Z_SDK {

/// A short message that floats up and goes by itself.
class ZVFloatingToast : public Component {
 public:
  /// Each call makes a new one, and switches the overlay's mask off.
  static void Show(const std::string& msg);
  /// Called by the template's animation.
  void AnimEnd();

  void Start() override;

  std::string m_msg;
  Ref<Node> m_FloatingTrans;  ///< the plate behind the text
  Ref<Image> m_FloatingBg;
  Ref<Text> m_FloatingText;
};

}  // namespace Z_SDK
