#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "assets/ab_object.h"
#include "assets/asset_request.h"
#include "core/collections/dictionary.h"

namespace Zelvik {

/// The loader behind `Asset`: it owns the loaded bundles, and runs a limited number of requests while the
/// rest wait in line. Names reach it in lower case.
class AssetMobile {
 public:
  void Init();

  bool IsAnyLoading() const { return !_AssetRequests.empty(); }
  bool IsLoading(const std::string& name) const { return _AssetRequests.contains(name); }
  bool HasAb(const std::string& name) const { return _ABLoaded.contains(name); }
  std::vector<std::string> GetLoadedABNames() const;
  BundlePtr GetAssetBundle(const std::string& name) const;

  void LoadABAsync(const std::string& name, bool isShowLoad, Action onComplete, Action onFiald);
  void RegisterAB(const std::string& name, BundlePtr bundle);
  void Unload(const std::string& name, bool unloadAllLoadedObjects);

  template <class T>
  std::shared_ptr<const T> LoadAsset(const std::string& abName, const std::string& assetName) const {
    std::shared_ptr<const T> asset;
    Search(abName, assetName, [&](const ABObject& holder) {
      asset = holder.LoadAsset<T>(assetName);
      return asset != nullptr;
    });
    return asset;
  }

 private:
  /// Offers the named bundle and then every loaded one to `take`, until that is content.
  void Search(const std::string& abName, const std::string& assetName,
              const std::function<bool(const ABObject&)>& take) const;
  AssetRequestBase& GetAssetRequest(const std::string& name, bool isShowLoad, Action onComplete,
                                    Action onFiald);
  void StartNextRequest();
  void AssetRequestDone(AssetRequestBase& abRequest);

  Dictionary<std::string, Ref<AssetRequestBase>> _AssetRequests;  ///< waiting or running
  Dictionary<std::string, Ref<ABObject>> _ABLoaded;
  std::deque<Ref<AssetRequestBase>> assetReqList;  ///< waiting, oldest first
  std::size_t maxReqCount = 3;
};

}  // namespace Zelvik
