/*
 * Reads a named table from the gamedatas bundle and parses its JSON text into rows, throwing
 * rather than returning an empty table when the asset cannot be loaded.
 */
#include "game/data/game_datas.h"

#include <stdexcept>

#include "engine/assets/asset_types.h"
#include "engine/reflect/declare.h"
#include "game/boot/asset_bundle_manager.h"

namespace Brisel1 {

RECORD(GameData) { FIELDS(Texts); }
RECORD(GameDatas) { FIELDS(Infos); }

GameDatas GameDatas::Load(const std::string& name) {
  const auto asset = AssetBundleManager::Instance().LoadAsset<TextAsset>(AssetBundleNames::gamedatas, name);
  if (!asset) throw std::runtime_error("The table " + name + " is missing or damaged");
  return FromJson<GameDatas>(asset->text);
}

}  // namespace Brisel1
