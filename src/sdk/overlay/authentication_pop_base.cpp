/*
 * Opens pop-ups with a scale tween that overshoots slightly before it settles, at a fast and a
 * slow pace.
 */
#include "sdk/overlay/authentication_pop_base.h"

#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"

namespace Z_SDK {

COMPONENT(AuthenticationPopBase, Component) { OPTIONAL_FIELDS(m_PopOpenTweenNode); }

namespace {

Tween ScaleIn(Node& node, Seconds duration) {
  // The scale at the time of the call becomes the target, so the node must be at rest: from 1 it
  // drops to 0.1 and springs back to 1.
  const Vec2 scale = node.scale;
  node.scale = scale * 0.1f;
  return tween::Scale(node, scale, duration).SetDelay(0.06s).SetEase(Ease::OutBack).InRealTime();
}

}  // namespace

void AuthenticationPopBase::ShowAnim() {
  if (m_PopOpenTweenNode) ScaleIn(*m_PopOpenTweenNode, 0.3s);
}

void AuthenticationPopBase::ShowSlowAnim() {
  ScaleIn(m_PopOpenTweenNode ? *m_PopOpenTweenNode : node(), 0.5s).OnComplete([] {
    LogInfo("Pop Rate anim");
  });
}

}  // namespace Z_SDK
