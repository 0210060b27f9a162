#include "sdk/cloud/cos_xml_factory.h"

#include <fmt/core.h>

#include "engine/base/run_local.h"

namespace Z_SDK::CosXmlFactory {
namespace {

struct Clients {
  std::shared_ptr<CosCredential> _provider = std::make_shared<CosCredential>();
  std::map<std::string, CosXml> _cosXmls;  ///< by region; each holds its configuration
};

}  // namespace

const CosXml& GetCosXml(const CosArgs& cosArgs) {
  auto& [provider, clients] = RunLocal<Clients>();
  // The key time is always the key service's own: the device's clock may be ahead.
  *provider = {cosArgs.secretid, cosArgs.secretkey,
               fmt::format("{};{}", cosArgs.start_time, cosArgs.expire_time), cosArgs.token};

  const CloudSettings settings = CloudSettings::Load();
  const CosXmlConfig config{cosArgs.region, settings.domain, settings.endpoint, /*isDebugLog=*/true};
  return clients.try_emplace(cosArgs.region, config, provider).first->second;
}

}  // namespace Z_SDK::CosXmlFactory
