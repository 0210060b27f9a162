/*
 * Passes static calls on to one `AssetMobile`, which `Prepare` makes and run-local state holds.
 * Bundle names go to that loader in lower case, while asset names keep their case. Queries made
 * before the loader exists answer false, empty or null. The awaited loads go through
 * `AssetAsyncYieid` and are polled once a frame; lists with callbacks go through `MultipleAbLoad`.
 */
#include "assets/asset.h"

#include <fmt/core.h>

#include <optional>

#include "assets/asset_async.h"
#include "assets/asset_async_yieid.h"
#include "assets/asset_config.h"
#include "assets/asset_mobile.h"
#include "assets/asset_request_app_remote.h"
#include "assets/asset_request_builtin.h"
#include "assets/multiple_ab_load.h"
#include "core/text/conversions.h"
#include "engine/assets/asset_types.h"
#include "engine/assets/sprite.h"
#include "engine/assets/template.h"
#include "engine/base/log.h"

namespace Zelvik {
namespace {

// The hooks lie beside the loader, not in it, so they can be set before `Init` has made one.
struct Facade {
  std::optional<AssetMobile> loader;
  Asset::LoadHook onShowResLoad, onHideResLoad;
};

std::optional<AssetMobile>& Loader() { return RunLocal<Facade>().loader; }

AssetMobile CreateLoaderWithPlatformAndSetting() {
  AssetConfig::Parse();
  return {};
}

}  // namespace

Routine Asset::Init() { return Instance().Prepare(); }

// The loader is tested after the first wait, and nothing suspends between the test and `emplace`.
// Overlapping calls therefore still make one loader, and its settings are parsed once.
Routine Asset::Prepare() {
  co_await LoadGoogleAppBundlePack();
  if (!Loader()) Loader().emplace(CreateLoaderWithPlatformAndSetting()).Init();
  co_await NextFrame{};
}

Routine Asset::LoadGoogleAppBundlePack() {
  if (AssetConfig::Current().requestType == AssetRequestEnum::Builtin) {
    co_await AssetRequest_Builtin::LoadGoogleAppBundlePack(*this);
  }
  co_await NextFrame{};
}

Asset::LoadHook& Asset::OnShowResLoad() { return RunLocal<Facade>().onShowResLoad; }

Asset::LoadHook& Asset::OnHideResLoad() { return RunLocal<Facade>().onHideResLoad; }

void Asset::LoadABAsync(const std::string& sAbName, Action callback, Action onFiald) {
  LoadABAsync(sAbName, false, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const std::string& sAbName, bool isShowLoad, Action callback, Action onFiald) {
  if (Loader()) Loader()->LoadABAsync(ToLower(sAbName), isShowLoad, std::move(callback), std::move(onFiald));
}

void Asset::LoadABAsync(const Names& abNames, Action callback, Action onFiald) {
  LoadABAsync(abNames, false, std::move(callback), std::move(onFiald));
}

// Names are handed on as given here, unlike in the overload for a single name, which lowers them
// itself.
void Asset::LoadABAsync(const Names& abNames, bool isShowLoad, Action callback, Action onFiald) {
  std::make_shared<MultipleAbLoad>(abNames, isShowLoad, std::move(callback), std::move(onFiald))->Load();
}

Routine Asset::LoadAb(const std::string& abName, bool /*isShowLoad*/) {
  return Instance().WaitFor(Names{abName});
}

// The list is lowered within the call, and `WaitFor` takes a copy, so the caller's list need not
// outlive the wait.
Routine Asset::LoadAb(Names& abNames, bool /*isShowLoad*/) {
  for (std::string& name : abNames) name = ToLower(name);
  return Instance().WaitFor(abNames);
}

// `abNames` is taken by value because the coroutine outlives the call that started it; a reference
// to the temporary list made in `LoadAb` would dangle.
Routine Asset::WaitFor(Names abNames) {
  const AssetAsyncYieid loading = AssetAsyncYieid::LoadAb(abNames);
  while (loading.keepWaiting()) co_await NextFrame{};
}

bool Asset::IsAnyLoading() { return Loader() && Loader()->IsAnyLoading(); }

bool Asset::IsLoading(const std::string& sAbName) {
  return Loader() && Loader()->IsLoading(ToLower(sAbName));
}

Asset::Names Asset::GetLoadedABNames() { return Loader() ? Loader()->GetLoadedABNames() : Names(); }

bool Asset::HasAb(const std::string& abName) { return Loader() && Loader()->HasAb(ToLower(abName)); }

BundlePtr Asset::GetAssetBundle(const std::string& abName) {
  return Loader() ? Loader()->GetAssetBundle(ToLower(abName)) : nullptr;
}

// Without a loader nothing adopts the bundle, and this reference to it ends with the call.
void Asset::RegisterAB(const std::string& abName, BundlePtr bundle) {
  if (Loader()) Loader()->RegisterAB(ToLower(abName), std::move(bundle));
}

// The two steps use different spellings: for "UI/Main" the download of "UI/Main" is forgotten, but
// the bundle "ui/main" is unloaded.
void Asset::DeleteCacheAB(const std::string& abName, bool UnloadAb) {
  AssetRequest_AppRemote::DeleteCache(abName);
  if (UnloadAb) Unload(abName, false);
}

void Asset::Unload(const std::string& abName, bool unloadAllLoadedObjects) {
  if (Loader()) Loader()->Unload(ToLower(abName), unloadAllLoadedObjects);
}

template <class T>
std::shared_ptr<const T> Asset::LoadAsset(const std::string& abName, const std::string& assetName) {
  const std::string bundle = ToLower(abName);
  std::shared_ptr<const T> asset = Loader() ? Loader()->LoadAsset<T>(bundle, assetName) : nullptr;
  // A missing loader is logged like a missing asset, since both leave `asset` null.
  // `ABMgr::LoadAsset` can switch this flag for a single call.
  if (!asset && AssetConfig::Current().ShowLog) {
    LogError(fmt::format("AssetBundle加载 {} [{}]  in AB  [{}]  失败", ShortTypeName(typeid(T)), assetName,
                         bundle));
  }
  return asset;
}

template <class T>
void Asset::LoadAssetAsync(const std::string& abName, const std::string& assetName, bool isShowLoad,
                           Receiver<T> callbanc) {
  AssetAsync<T>::LoadRes(ToLower(abName), assetName, isShowLoad, std::move(callbanc));
}

template <class T>
void Asset::LoadAssetAsync(const std::string& abName, const std::string& assetName, Image& img) {
  AssetAsync<T>::LoadRes(ToLower(abName), assetName, img);
}

// The template bodies stand in this source file, so other files can link only to the types
// instantiated below. A new asset type needs its own line here.
#define ASSET_TYPE(T)                                                                                \
  template std::shared_ptr<const T> Asset::LoadAsset<T>(const std::string&, const std::string&);     \
  template void Asset::LoadAssetAsync<T>(const std::string&, const std::string&, bool, Receiver<T>); \
  template void Asset::LoadAssetAsync<T>(const std::string&, const std::string&, Image&)

ASSET_TYPE(AudioClip);
ASSET_TYPE(Font);
ASSET_TYPE(Sprite);
ASSET_TYPE(Template);
ASSET_TYPE(TextAsset);

}  // namespace Zelvik
