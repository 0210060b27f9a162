/*
 * Schedules bundle requests and keeps the bundles they yield. A name is already loaded, in flight
 * or new: the first completes at once, the second joins the existing request, and the third is
 * queued. StartNextRequest moves requests from the queue to running, and AssetRequestDone frees
 * the slot, registers the bundle and starts the next one before the callers hear of it. Asset
 * lookups go through Search, which sees registered bundles only.
 */
#include "assets/asset_mobile.h"

#include <fmt/core.h>

#include "assets/asset_config.h"
#include "assets/asset_request_app_remote.h"
#include "assets/asset_request_builtin.h"
#include "assets/asset_request_webgl.h"
#include "assets/asset_utility.h"
#include "engine/base/log.h"

namespace Zelvik {
namespace {

// The browser and mini-game kinds share one request class, which tells them apart itself.
AssetRequestBase& AllocateRequest(AssetRequestEnum kind) {
  if (kind == AssetRequestEnum::Builtin) return AssetRequest_Builtin::alloc();
  return kind == AssetRequestEnum::Remote ? AssetRequest_AppRemote::alloc() : AssetRequest_WebGL::alloc();
}

}  // namespace

void AssetMobile::Init() {
  // Has to run after requestType is set; the download kinds keep the lower default limit.
  if (AssetConfig::Current().requestType == AssetRequestEnum::Builtin) maxReqCount = 200;
}

std::vector<std::string> AssetMobile::GetLoadedABNames() const {
  std::vector<std::string> names;
  for (const auto& [name, request] : _AssetRequests) names.push_back(name);
  return names;
}

BundlePtr AssetMobile::GetAssetBundle(const std::string& name) const {
  const Ref<ABObject>* holder = _ABLoaded.Find(name);
  return holder && *holder ? (*holder)->bundle : nullptr;
}

void AssetMobile::LoadABAsync(const std::string& name, bool isShowLoad, Action onComplete, Action onFiald) {
  if (HasAb(name)) {
    // Runs within this call, so a caller must be ready for its callback before LoadABAsync
    // returns.
    if (onComplete) onComplete();
  } else if (const Ref<AssetRequestBase>* inFlight = _AssetRequests.Find(name)) {
    (*inFlight)->Join(std::move(onComplete), std::move(onFiald));
    LogInfo("==" + name + " 正在加载中...");
  } else {
    AssetRequestBase& request = GetAssetRequest(name, isShowLoad, std::move(onComplete), std::move(onFiald));
    // The request enters both the map and the queue before anything starts, since the running
    // count is the difference of their sizes.
    _AssetRequests[name] = request;
    assetReqList.push_back(request);
    StartNextRequest();
  }
}

AssetRequestBase& AssetMobile::GetAssetRequest(const std::string& name, bool isShowLoad, Action onComplete,
                                               Action onFiald) {
  AssetRequestBase& request = AllocateRequest(AssetConfig::Current().requestType);
  request.Create(name, isShowLoad, std::move(onComplete), std::move(onFiald));
  request.OnDone = [this](AssetRequestBase& done) { AssetRequestDone(done); };
  return request;
}

void AssetMobile::StartNextRequest() {
  // With 4 requests in the map and 1 in the queue, 3 are running; at a limit of 3 the queued one
  // waits until a request leaves the map.
  const std::size_t running = _AssetRequests.size() - assetReqList.size();
  if (assetReqList.empty() || running >= maxReqCount) return;
  const Ref<AssetRequestBase> next = assetReqList.front();
  // Leaves the queue before LoadAB, which may report at once and so re-enter this method; the
  // request would otherwise still count as waiting.
  assetReqList.pop_front();
  next->LoadAB();
}

void AssetMobile::AssetRequestDone(AssetRequestBase& abRequest) {
  // A copy, because the name is still needed after OnComplete has destroyed the request.
  const std::string name = abRequest.abName;
  // Frees the slot for StartNextRequest, and keeps a callback that asks for this name again from
  // joining a finished request.
  _AssetRequests.erase(name);
  // Registered before the next request starts, since that one may complete at once and ask for this bundle.
  const BundlePtr bundle = abRequest.assetBundle();
  if (bundle) RegisterAB(name, bundle);
  StartNextRequest();

  if (!bundle) LogError("==AssetBundle [" + name + "] 未能加载成功!");
  // Runs after a failure too, so completion alone does not tell a caller that the bundle is there.
  abRequest.OnComplete();
  if (bundle) {
    AssetUtility::Log(fmt::format("AssetBundle:[{}] 加载成功 耗时:{:.0f}ms", name, abRequest.useTime));
  }
}

void AssetMobile::RegisterAB(const std::string& name, BundlePtr bundle) {
  _ABLoaded[name] = ABObject::Create(name, std::move(bundle));
}

void AssetMobile::Unload(const std::string& name, bool unloadAllLoadedObjects) {
  const Ref<ABObject>* holder = _ABLoaded.Find(name);
  if (holder && *holder) (*holder)->Unload(unloadAllLoadedObjects);
  _ABLoaded.erase(name);
}

void AssetMobile::Search(const std::string& abName, const std::string& assetName,
                         const std::function<bool(const ABObject&)>& take) const {
  if (assetName.empty()) return LogError("==加载的资源名称为[空]");
  const Ref<ABObject>* named = _ABLoaded.Find(abName);
  // An entry without an object ends the search here; a name with no entry goes on to the other
  // bundles.
  if (named && !*named) return LogError("==AB[" + abName + "]未加载");
  try {
    if (named && take(**named)) return;
    for (const auto& [name, holder] : _ABLoaded) {
      if (name != abName && holder && take(*holder)) return;
    }
    // Logged only when no other loaded bundle had the asset either. An asset missing from a loaded
    // bundle gives no message.
    if (!named) LogError("==AB 资源[" + abName + "]还未加载!");
  } catch (const std::exception& error) {
    LogError(
        fmt::format("==LoadAsset ABName:[{}] AssetName:[{}]  Error:{}", abName, assetName, error.what()));
  }
}

}  // namespace Zelvik
