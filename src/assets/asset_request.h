#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/assets/bundle.h"
#include "engine/base/action.h"
#include "engine/scene/component.h"

namespace Zelvik {

/// One attempt to get one bundle, on a node of its own. The loader calls `Create`, then `LoadAB` when its
/// turn has come; the request calls `Report` exactly once, whatever happens.
class AssetRequestBase : public Component {
 public:
  virtual void Create(const std::string& sbName, bool isShowLoadUI, Action complete, Action fiald);
  /// What the load produced; null after a failure.
  virtual BundlePtr assetBundle() { return _assetBundle; }
  virtual bool isDone() { return false; }
  virtual bool isError() { return false; }
  virtual void LoadAB() {}
  virtual void ReLoad() {}

  /// Adds a further caller's callbacks; either may be empty.
  void Join(Action complete, Action fiald);
  // Both destroy the request and run its callbacks in the order they were added.
  void OnComplete();
  void OnFiald();
  void Destroy() { node().Destroy(); }

  std::string abName;
  std::string realName;  ///< of its file
  std::string md5;       ///< the digest that the manifest expects, if any
  std::function<void(AssetRequestBase&)> OnDone;
  double useTime = 0;    ///< milliseconds
  double startTime = 0;  ///< milliseconds since 1970
  bool isShowLoad = false;

 protected:
  /// A new request of that kind, under "[AssetRequest]".
  template <class Kind>
  static AssetRequestBase& Allocate() {
    return NewNode().AddComponent<Kind>();
  }

  void SetUseTime();
  /// Tells the loader that the attempt has ended.
  void Report();

  BundlePtr _assetBundle;

 private:
  static Node& NewNode();
  void Finish(const std::vector<Action>& callbacks);

  std::vector<Action> onComplete, onFiald;
};

}  // namespace Zelvik
