#include "sdk/overlay/zv_floating_toast.h"

#include <algorithm>

#include "engine/reflect/declare.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK {

COMPONENT(ZVFloatingToast, Component) {
  FIELDS(m_FloatingTrans, m_FloatingBg, m_FloatingText);
  HANDLERS(AnimEnd);
}

namespace {

/// Between two plates, in canvas units.
constexpr float kGap = 12;
/// So many fit in a column on any screen, even with messages of a few lines.
constexpr int kColumn = 4;

/// Those on the overlay, oldest first.
std::vector<ZVFloatingToast*> Toasts() {
  std::vector<ZVFloatingToast*> toasts;
  if (!Authentication_Flow::root()) return toasts;
  for (ZVFloatingToast* toast :
       Authentication_Flow::root()->m_Content->GetComponentsInChildren<ZVFloatingToast>()) {
    if (!toast->IsDoomed()) toasts.push_back(toast);
  }
  return toasts;
}

}  // namespace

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
  m_FloatingTrans->SetActive(false);
  TakePlace();
}

bool ZVFloatingToast::TakePlace() {
  const ZVFloatingToast* lowest = nullptr;
  for (const ZVFloatingToast* toast : Toasts()) {
    if (toast != this && toast->place_ >= 0) lowest = toast;
  }
  if (lowest && lowest->place_ + 1 >= kColumn) return false;
  place_ = lowest ? lowest->place_ + 1 : 0;
  node().position.y = lowest ? lowest->node().position.y -
                                   (lowest->m_FloatingTrans->size.y + m_FloatingTrans->size.y) / 2 - kGap
                             : 0;
  // Its animation starts over.
  m_FloatingTrans->SetActive(true);
  return true;
}

void ZVFloatingToast::AnimEnd() {
  Authentication_Flow::RemoveChild(&node());
  for (ZVFloatingToast* toast : Toasts()) {
    if (toast->place_ < 0 && !toast->TakePlace()) return;
  }
}

}  // namespace Z_SDK
