#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/namespaces.h"
#include "engine/assets/bundle.h"
#include "engine/scene/scene.h"
#include "engine/time/routine.h"

// Loads that a routine can wait for: `co_await operation.Done()`.
namespace Brisel1 {

class LoadOperationBase {
 public:
  virtual ~LoadOperationBase() = default;

  virtual bool IsDown() = 0;
  /// From 0 to 1.
  virtual float GetPrograss() const = 0;

  Until Done() {
    return {[this] { return IsDown(); }};
  }
};

/// Takes an asset out of a loaded bundle, in the frame after it was asked for.
class LoadAssetOperationBase : public LoadOperationBase {
 public:
  /// Null while it loads, and when the asset is no T.
  template <class T>
  std::shared_ptr<const T> GetAsset() const {
    const auto* asset = std::any_cast<std::shared_ptr<const T>>(&asset_);
    return asset ? *asset : nullptr;
  }

 protected:
  std::any asset_;
};

template <class T>
class LoadAssetOperation : public LoadAssetOperationBase {
 public:
  /// Called by every `IsDown` that finds the load done.
  using LoadFinishCallBack = std::function<void(std::shared_ptr<const T>)>;

  LoadAssetOperation(BundlePtr bundle, std::string name, LoadFinishCallBack callBack = {})
      : bundle_(std::move(bundle)), name_(std::move(name)), m_CallBack(std::move(callBack)) {}

  bool IsDown() override {
    if (Time::FrameCount() == askedInFrame_) return false;
    if (!asset_.has_value()) asset_ = bundle_->Load<T>(name_);
    if (m_CallBack) m_CallBack(GetAsset<T>());
    return true;
  }
  float GetPrograss() const override { return asset_.has_value() ? 1 : 0; }

 private:
  BundlePtr bundle_;
  std::string name_;
  LoadFinishCallBack m_CallBack;
  std::int64_t askedInFrame_ = Time::FrameCount();
};

/// Loads a scene in the next frame.
class LoadLevelOperation : public LoadOperationBase {
 public:
  /// `callBack` is called by every `IsDown` that finds the load done.
  LoadLevelOperation(std::string scene, Scene::LoadMode mode, Action callBack = {})
      : m_Request(After(Scene::Current().root(), 0s, [=] { Scene::Load(scene, mode); })),
        m_CallBack(std::move(callBack)) {}

  bool IsDown() override {
    if (m_Request.IsRunning()) return false;
    if (m_CallBack) m_CallBack();
    return true;
  }
  float GetPrograss() const override { return m_Request.IsRunning() ? 0 : 1; }

 private:
  Routine m_Request;
  Action m_CallBack;
};

struct LoadedAssetBundle {
  BundlePtr m_AssetBundle;
};

}  // namespace Brisel1
