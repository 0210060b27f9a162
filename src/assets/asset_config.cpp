/*
 * Holds the loader's settings and translates bundle names into file names and digests. Parse fills
 * the table from the manifest, and GetAbConfig answers from it. Parse has to run before the first
 * requests are created, because they copy their entry then.
 */
#include "assets/asset_config.h"

#include <sstream>

#include "core/json/packaged_record.h"
#include "core/text/conversions.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"

namespace Zelvik {

/// The settings "AssetConfig".
struct AssetServer {
  std::string cdnUrl_AppRemote;
};
RECORD(AssetServer) { FIELDS(cdnUrl_AppRemote); }

AssetConfig& AssetConfig::Current() { return RunLocal<AssetConfig>(); }

AssetConfig::AssetConfig()
    : cdnUrl_AppRemote(LoadPackagedRecordOrShipped<AssetServer>("AssetConfig").cdnUrl_AppRemote) {}

void AssetConfig::Parse() {
  constexpr std::size_t kDigestLength = 32;
  AssetConfig& config = Current();
  config.ABNameMap.clear();
  if (config.requestType == AssetRequestEnum::Builtin) return;

  std::istringstream manifest(Resources::LoadText("abmd5").value_or(""));
  for (std::string piece; std::getline(manifest, piece, ',');) {
    const std::string entry(Trim(piece));
    if (entry.empty()) continue;
    // Splits at the last underscore, so a name may contain others: "ui_main_" followed by 32
    // digest characters gives the name "ui_main".
    const std::size_t mark = entry.rfind('_');
    if (mark == std::string::npos || entry.size() - mark - 1 < kDigestLength) {
      LogWarning("The bundle manifest has a malformed entry: " + entry);
      continue;
    }
    const std::string name = entry.substr(0, mark);
    // Text after the 32 digest characters, such as an extension, stays in RealName only. A
    // repeated name takes the later entry.
    config.ABNameMap[name] = {name, entry.substr(mark + 1, kDigestLength), entry};
  }
}

const ABConfig& AssetConfig::GetAbConfig(const std::string& abName) {
  // An unlisted name is inserted, so that there is an entry to refer to. The reference holds until
  // Parse clears the map.
  return Current().ABNameMap.try_emplace(abName, ABConfig{abName, "", abName}).first->second;
}

}  // namespace Zelvik
