#include "sdk/overlay/zv_floating_toast.h"

#include <algorithm>

#include "engine/reflect/declare.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK {

COMPONENT(ZVFloatingToast, Component) {
  FIELDS(m_FloatingTrans, m_FloatingBg, m_FloatingText);
  HANDLERS(AnimEnd);
}

void ZVFloatingToast::Show(const std::string& msg) {
  Authentication_Flow::OpenPopUp("FloatingToast", false).GetComponent<ZVFloatingToast>()->m_msg = msg;
}

void ZVFloatingToast::Start() {
  constexpr Vec2 kMargin{50, 50};
  m_FloatingText->text = m_msg;
  // A long message wraps at the width that the template gives the text.
  Vec2& box = m_FloatingText->node().size;
  box.y = m_FloatingText->PreferredHeight();
  m_FloatingTrans->size = Vec2{std::min(m_FloatingText->PreferredWidth(), box.x), box.y} + kMargin;
}

void ZVFloatingToast::AnimEnd() { Authentication_Flow::RemoveChild(&node()); }

}  // namespace Z_SDK
