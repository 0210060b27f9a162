#include "sdk/ads/max/max_ad_sdk.h"

#include "core/platform/platform.h"
#include "core/timers/delay_call_action.h"
#include "engine/base/log.h"
#include "sdk/ads/ad_ctr.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/max/max_sdk_adapter.h"
#include "sdk/facade/zsdk.h"

namespace Z_SDK {
namespace {

void Register() {
  try {
    ZSDK::Instance().Init();
    LogInfo("==注册MAX广告插件");
    AdManager::Instance().AdCtr().RegisterAd(MaxAdSdk::Create(ADTYPE::A_Auto));
    Platform::SetPlatformEnum(PlatformEnum::IOS_GP);
  } catch (const std::exception&) {
    // The game goes on without adverts. The message is not logged: the SDK might quote its key.
  }
}

}  // namespace

void MaxAdSdk::Init() {
  const std::shared_ptr<MaxSdkAdapter> adapter = MaxSdkAdapter::Create();
  m_IAd = adapter;
  m_INewAd = adapter;
}

void MaxAdSDKRegister::RegisterSoon() {
  if (MaxSdk::Plugin()) Zelvik::DelayCallAction::Instance().DelayStart(3.4f, Register);
}

}  // namespace Z_SDK
