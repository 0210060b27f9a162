/*
 * Opens the notice from its template, remembers it in a run-local reference, and removes it from
 * the overlay when its button is pressed.
 */
#include "sdk/identity/notices/pop_age_tip.h"

#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "sdk/identity/bind_while_enabled.h"
#include "sdk/overlay/overlay.h"
#include "sdk/overlay/sdk_font.h"

namespace Z_SDK {

COMPONENT(Pop_AgeTip, AuthenticationPopBase) { FIELDS(Btn_Know, m_Text, texts); }

Pop_AgeTip* Pop_AgeTip::instance() { return RunLocal<Ref<Pop_AgeTip>>(); }

void Pop_AgeTip::Open(const std::string& text) {
  auto& notice = Authentication_Flow::OpenPopUp<Pop_AgeTip>();
  RunLocal<Ref<Pop_AgeTip>>() = notice;
  // The text is replaced only when one is given; an empty string would otherwise blank the
  // template's own wording.
  if (!text.empty()) notice.m_Text->text = text;
}

void Pop_AgeTip::Start() {
  BindWhileEnabled(Btn_Know->onClick, this, &Pop_AgeTip::Closed);
  ShowAnim();
  WaitForSdkFont(*this, texts);
}

void Pop_AgeTip::Closed() {
  RunLocal<Ref<Pop_AgeTip>>() = nullptr;
  Authentication_Flow::RemoveChild(&node());
}

}  // namespace Z_SDK
