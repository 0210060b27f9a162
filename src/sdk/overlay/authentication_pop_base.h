#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Z_SDK {

/// The base of the service layer's pop-ups. Their templates start from the piece `sdk_popup`.
class AuthenticationPopBase : public Component {
 public:
  Ref<Node> m_PopOpenTweenNode;

  /// Lets that node, if there is one, spring from a tenth of its scale to the whole. It runs in real time, so
  /// that a pop-up over a paused game can be read.
  void ShowAnim();
  /// The slower spring of the feedback form and the rating prompt. Without that node the whole pop-up moves.
  void ShowSlowAnim();
};

}  // namespace Z_SDK
