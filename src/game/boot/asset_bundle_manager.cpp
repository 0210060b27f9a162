/*
 * Passes asset requests on to the bundle system. The bundle is found by the enumerator's own name,
 * so the names in `AssetBundleNames` have to match the bundles' names. A failed load comes back as
 * null from `LoadAsset` and `LoadSprite`, which leaves the check to the caller, while `LoadPrefab`
 * ends the game over it.
 */
#include "game/boot/asset_bundle_manager.h"

#include "assets/ab_mgr.h"
#include "assets/asset.h"
#include "engine/app/app.h"
#include "engine/reflect/type.h"

namespace Brisel1 {

Routine AssetBundleManager::Init() {
  AssetConfig::Current().ShowLog = true;
  co_await Asset::Init();
}

template <class T>
std::shared_ptr<const T> AssetBundleManager::LoadAsset(AssetBundleNames AssetBundleName,
                                                       const std::string& AssetName) const {
  return Asset::LoadAsset<T>(EnumName(AssetBundleName), AssetName);
}

// The template's body is visible only in this file, so other files can link just the types
// instantiated here; a further asset type needs a line of its own.
template SpritePtr AssetBundleManager::LoadAsset(AssetBundleNames, const std::string&) const;
template TemplatePtr AssetBundleManager::LoadAsset(AssetBundleNames, const std::string&) const;
template AudioClipPtr AssetBundleManager::LoadAsset(AssetBundleNames, const std::string&) const;
template TextAssetPtr AssetBundleManager::LoadAsset(AssetBundleNames, const std::string&) const;

void AssetBundleManager::LoadAssetBundleAsync(const std::vector<std::string>& abNames,
                                              Action callback) const {
  ABMgr::LoadABAsync(abNames, std::move(callback), nullptr);
}

SpritePtr LoadSprite(const std::string& name) {
  return AssetBundleManager::Instance().LoadAsset<Sprite>(AssetBundleNames::textures, name);
}

TemplatePtr LoadPrefab(const std::string& name) {
  TemplatePtr prefab = AssetBundleManager::Instance().LoadAsset<Template>(AssetBundleNames::prefabs, name);
  if (prefab) return prefab;
  const std::string reason = "The template " + name + " is missing or damaged";
  App::Current().Abort(reason);
  // Callers such as `GameManager::Init` dereference the result at once, so this function must not
  // return null after the abort.
  throw std::runtime_error(reason);
}

}  // namespace Brisel1
