#include "sdk/identity/notices/link_buttons.h"

#include "core/platform/build_setting.h"
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "sdk/facade/zsdk.h"
#include "sdk/identity/bind_while_enabled.h"
#include "sdk/identity/identity_service.h"
#include "sdk/identity/notices/pop_content_tip.h"

namespace Z_SDK {

COMPONENT(UserPermissionRequest, Component) { FIELDS(m_Button1, m_Button2); }
COMPONENT(NonageRequest, Component) { FIELDS(m_Url1, m_Button1, m_Button2); }

void UserPermissionRequest::OnCreate() {
  BindWhileEnabled(m_Button1->onClick, this, &UserPermissionRequest::OpenTerms);
  BindWhileEnabled(m_Button2->onClick, this, &UserPermissionRequest::OpenPrivacy);
}

namespace {

/// Without an address of its own, a link shows the text that ships with the game, in a pop-up of the overlay:
/// nothing leaves the game for a browser, and the player can always read what the agreement asks for.
void OpenPageOrShippedText(const std::string& url, int shippedText) {
  if (url.empty()) {
    Pop_ContentTip::Open(shippedText);
  } else {
    ZSDK::Instance().ShowWeb(url);
  }
}

}  // namespace

void UserPermissionRequest::OpenTerms() {
  LogInfo("点击 用户协议 按钮");
  OpenPageOrShippedText(BuildSetting::TermsUrl(), 0);
}

void UserPermissionRequest::OpenPrivacy() {
  LogInfo("点击 隐私政策 按钮");
  OpenPageOrShippedText(BuildSetting::PrivacyUrl(), 1);
}

void NonageRequest::OnCreate() {
  if (m_Url1.empty()) m_Url1 = IdentityService::Load().minorsNoticeUrl;
  for (const Ref<Button>& button : {m_Button1, m_Button2}) {
    button->SetActive(!m_Url1.empty());
    BindWhileEnabled(button->onClick, this, &NonageRequest::OpenNotice);
  }
}

void NonageRequest::OpenNotice() {
  LogInfo("点击 未成年通知 按钮");
  ZSDK::Instance().ShowWeb(m_Url1);
}

}  // namespace Z_SDK
