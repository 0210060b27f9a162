#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton/mono_singleton.h"
#include "engine/assets/bundle.h"
#include "engine/time/routine.h"

namespace engine {
class Image;
}

namespace Zelvik {

/// The facade of the bundle loader. Bundle names may be given in any case. An asset type T is Sprite,
/// Template, AudioClip, TextAsset or Font. Main thread only.
///
/// A bundle that cannot be loaded completes all the same, and shows as `HasAb` being false: the failure
/// callbacks are never called. Until `Init` has made the loader, loads do nothing and never call back.
class Asset : public MonoSingleton<Asset> {
 public:
  using Names = std::vector<std::string>;
  using LoadHook = std::function<void(bool isShowLoad)>;
  template <class T>
  using Receiver = std::function<void(std::shared_ptr<const T>)>;

  /// To be awaited before anything else. Running it again keeps the loader.
  static Routine Init();

  /// Called when a download starts.
  static LoadHook& OnShowResLoad();
  /// Called when a request completes.
  static LoadHook& OnHideResLoad();

  // For a bundle that is loaded already, `callback` runs within the call.
  static void LoadABAsync(const std::string& sAbName, Action callback, Action onFiald = {});
  static void LoadABAsync(const std::string& sAbName, bool isShowLoad, Action callback, Action onFiald = {});
  // `callback` runs once, when all have completed. Empty names are skipped.
  static void LoadABAsync(const Names& abNames, Action callback, Action onFiald = {});
  static void LoadABAsync(const Names& abNames, bool isShowLoad, Action callback, Action onFiald = {});
  // To be awaited: they end when the bundles have completed. The caller's list is left in lower case.
  static Routine LoadAb(const std::string& abName, bool isShowLoad = false);
  static Routine LoadAb(Names& abNames, bool isShowLoad = false);

  static bool IsAnyLoading();
  static bool IsLoading(const std::string& sAbName);
  /// The bundles whose requests are waiting or running, not those that are loaded.
  static Names GetLoadedABNames();
  static bool HasAb(const std::string& abName);
  static BundlePtr GetAssetBundle(const std::string& abName);

  /// Adopts a bundle that was opened elsewhere.
  static void RegisterAB(const std::string& abName, BundlePtr bundle);
  static void Unload(const std::string& abName, bool unloadAllLoadedObjects);
  /// Forgets the download of that exact name, so that the next load fetches it again.
  static void DeleteCacheAB(const std::string& abName, bool UnloadAb);

  /// From the named bundle, or else from any loaded one; null when none has it.
  template <class T>
  static std::shared_ptr<const T> LoadAsset(const std::string& abName, const std::string& assetName);

  // These load the bundle if need be and deliver exactly once: for a missing asset null, or for a missing
  // sprite a transparent one.
  template <class T>
  static void LoadAssetAsync(const std::string& abName, const std::string& assetName, Receiver<T> callbanc) {
    LoadAssetAsync<T>(abName, assetName, false, std::move(callbanc));
  }
  template <class T>
  static void LoadAssetAsync(const std::string& abName, const std::string& assetName, bool isShowLoad,
                             Receiver<T> callbanc);
  /// Shows a sprite in `img`, if that still exists by then.
  template <class T>
  static void LoadAssetAsync(const std::string& abName, const std::string& assetName, Image& img);

 private:
  Routine Prepare();
  Routine LoadGoogleAppBundlePack();
  Routine WaitFor(Names abNames);
};

}  // namespace Zelvik
