/*
 * Loads both legal texts, puts the chosen one into a new pop-up, and removes that pop-up on its
 * button.
 */
#include "sdk/identity/notices/pop_content_tip.h"

#include "core/json/packaged_record.h"
#include "engine/reflect/declare.h"
#include "sdk/identity/bind_while_enabled.h"
#include "sdk/overlay/overlay.h"
#include "sdk/overlay/sdk_font.h"

namespace Z_SDK {

RECORD(PrivacyAsset) { FIELDS(PrivacyStr, TemsStr); }
COMPONENT(Pop_ContentTip, Component) { FIELDS(Btn_Know, m_TextTitle, m_TextContent, m_TextBtn, texts); }

Pop_ContentTip& Pop_ContentTip::Open(int type) {
  // Read before the pop-up is opened, so an exception while reading leaves no blank pop-up on the
  // screen.
  const auto record = LoadPackagedRecord<PrivacyAsset>("PrivacyAsset");
  auto& popUp = Authentication_Flow::OpenPopUp<Pop_ContentTip>();
  type == 1 ? popUp.SetMsg("隐私政策", record.PrivacyStr) : popUp.SetMsg("用户协议", record.TemsStr);
  return popUp;
}

void Pop_ContentTip::SetMsg(const std::string& title, const std::string& content) {
  m_TextTitle->text = title;
  m_TextContent->text = content;
  // Must follow the new text, as the height is measured from it; a stale height would not fit the
  // scrolled content.
  m_TextContent->node().size.y = m_TextContent->PreferredHeight();
}

void Pop_ContentTip::Start() {
  BindWhileEnabled(Btn_Know->onClick, this, &Pop_ContentTip::Closed);
  WaitForSdkFont(*this, texts);
}

void Pop_ContentTip::Closed() { Authentication_Flow::RemoveChild(&node()); }

}  // namespace Z_SDK
