/*
 * Shows one loading pop-up at a time and finds it again by its name. Calls are not counted, so one
 * Hide closes it however often Show was called.
 */
#include "sdk/overlay/zv_loading.h"

#include "core/log/log.h"
#include "engine/reflect/declare.h"
#include "sdk/overlay/overlay.h"
#include "sdk/overlay/sdk_font.h"

namespace Z_SDK {

COMPONENT(ZVLoading, Component) { FIELDS(m_Text, texts); }

void ZVLoading::Show(const std::string& msg) {
  // OpenPopUp names the node after the class, so this text must change along with the class name,
  // or each Show would open another.
  const Node* open = Authentication_Flow::GetChildByName("ZVLoading");
  ZVLoading& loading = open ? *open->GetComponent<ZVLoading>() : Authentication_Flow::OpenPopUp<ZVLoading>();
  loading.SetMsg(msg);
  Log::i("===Loading Show===");
}

void ZVLoading::Hide() {
  // With none open the lookup gives null, which RemoveChild ignores.
  Authentication_Flow::RemoveChild(Authentication_Flow::GetChildByName("ZVLoading"));
  Log::i("===Loading Hide===");
}

void ZVLoading::SetMsg(const std::string& msg) {
  m_Text->text = m_msg = msg;
  m_Text->SetActive(!msg.empty());  // the spinner then takes the middle
}

void ZVLoading::Start() { WaitForSdkFont(*this, texts); }

}  // namespace Z_SDK
