/*
 * Carries a promotion from its three texts to an open pop-up. OpenSelfAD drops what is incomplete,
 * then a routine waits for the permission, starts the picture's download, opens the pop-up and
 * hands it the data. Start loads the picture from the address that SetData stored, so SetData has
 * to run first.
 */
#include "sdk/promotion/pop_self_ad.h"

#include <filesystem>

#include "core/events/event_center.h"
#include "core/timers/sdk_delay_call_action.h"
#include "engine/app/app.h"
#include "engine/assets/sprite.h"
#include "engine/base/log.h"
#include "engine/net/web_address.h"
#include "engine/reflect/declare.h"
#include "sdk/analytics/analytics_ga.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/overlay/overlay.h"
#include "sdk/promotion/picture_cache.h"
#include "sdk/promotion/self_ad_cfgs.h"

namespace Z_SDK {

COMPONENT(Pop_SelfAD, Component) {
  FIELDS(m_AppName, m_AdImage);
  HANDLERS(Btn_DownApp, Btn_Close);
}

namespace {

// The promotion comes by value, because the routine still reads it long after the caller's strings
// are gone.
Routine ShowWhenAllowed(const Object&, Promotion promotion) {
  const Until allowed{Authentication_Flow::isAuth};
  co_await allowed;
  // Not awaited: the download runs during the 4 s, and the pop-up opens even if it is slower or
  // fails.
  Pop_SelfAD::CacheImage(promotion.ImageUrl);
  co_await 4s;
  Authentication_Flow::OpenPopUp<Pop_SelfAD>().SetData(promotion.AppName, promotion.ImageUrl,
                                                       promotion.DownUrl);
}

}  // namespace

void Pop_SelfAD::OpenSelfAD(const std::string& AppName, const std::string& ImageUrl,
                            const std::string& DownUrl) {
  if (AppName.empty() || ImageUrl.empty() || DownUrl.empty()) return;
  if (!IsWebAddress(ImageUrl) || !IsWebAddress(DownUrl)) {
    return LogWarning("A promotion was dropped: its addresses must be http or https");
  }
  ShowWhenAllowed(Z_SDK::DelayCallAction::Instance(), {AppName, ImageUrl, DownUrl});
}

Routine Pop_SelfAD::CacheImage(const std::string& url) {
  return PictureCache::Fetch(Z_SDK::DelayCallAction::Instance(), url);
}

void Pop_SelfAD::SetData(const std::string& AppName, const std::string& ImageUrl,
                         const std::string& DownUrl) {
  m_AppName->text = AppName;
  m_DownUrl = DownUrl;
  m_AdImageUrl = ImageUrl;
  AnalyticsGA::OnEvent("onSelfAdShow", "参数", "1");
  EventCenter::SendEvent("onSelfAdShow");
}

Routine Pop_SelfAD::LoadTexture(std::string url) {
  if (url.empty()) co_return;
  // The callback may hold this, since Load gives no picture once its owner, here the pop-up, has
  // gone.
  std::function<void(Pixels)> show = [this, url](Pixels picture) {
    m_AdImage->sprite = Sprite::FromPixels(url, std::move(picture));
    m_AdImage->color = kWhite;
  };
  // Named, since g++ 12 frees a callback made in the operand of `co_await` twice.
  const Routine loaded = PictureCache::Load(*this, url, std::move(show));
  co_await loaded;
}

void Pop_SelfAD::Btn_DownApp() {
  // Asked again, since SetData takes whatever text it is given.
  if (!IsWebAddress(m_DownUrl)) return;
  App::Current().host().OpenUrl(m_DownUrl);
  // The picture's file name stands for the promotion in the statistics: /ads/puzzle.png counts as
  // puzzle.
  const std::string name = std::filesystem::path(m_AdImageUrl).stem();
  AnalyticsGA::OnEvent("onSelfAdClick", name, "1");
  EventCenter::SendEvent("onSelfAdClick", name);
}

void Pop_SelfAD::Btn_Close() { Authentication_Flow::RemoveChild(&node()); }

}  // namespace Z_SDK
