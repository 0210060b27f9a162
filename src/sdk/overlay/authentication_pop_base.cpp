#include "sdk/overlay/authentication_pop_base.h"

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"

namespace Z_SDK {

COMPONENT(AuthenticationPopBase, Component) { OPTIONAL_FIELDS(m_PopOpenTweenNode); }

void AuthenticationPopBase::ShowAnim() {
  if (!m_PopOpenTweenNode) return;
  const Vec2 scale = m_PopOpenTweenNode->scale;
  m_PopOpenTweenNode->scale = scale * 0.1f;
  tween::Scale(m_PopOpenTweenNode, scale, 0.3s).SetDelay(0.06s).SetEase(Ease::OutBack).InRealTime();
}

}  // namespace Z_SDK
