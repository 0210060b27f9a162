#pragma once

#include "sdk/ads/ad_base.h"

namespace Z_SDK {

/// The mediation adapter as the registry holds it.
class MaxAdSdk : public AdBase {
 public:
  static std::shared_ptr<MaxAdSdk> Create(ADTYPE adType) { return CreateObj<MaxAdSdk>(adType); }
  void Init() override;
};

namespace MaxAdSDKRegister {

/// The start-up hook: 3.4 s of game time later, starts the services and registers that network. It does
/// nothing on a host without the mediation SDK.
void RegisterSoon();

}  // namespace MaxAdSDKRegister
}  // namespace Z_SDK
