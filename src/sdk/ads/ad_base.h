#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/text/type_name.h"
#include "sdk/ads/ad_interfaces.h"
#include "sdk/config/record_lookup.h"

namespace Z_SDK {

class AdBase;
/// The registered networks, in the order of their registration.
using AdMap = Dictionary<ADTYPE, std::shared_ptr<AdBase>>;

/// A registered network. It announces and counts the shows, and leaves the work to the bridges that a
/// subclass sets in its `Init`; without them it is never ready. Main thread only.
class AdBase : public IAdInterface {
 public:
  /// A new, initialised T.
  template <class T>
  static std::shared_ptr<T> CreateObj(ADTYPE adType) {
    auto ad = std::make_shared<T>();
    ad->adType = adType;
    ad->Init();
    return ad;
  }

  /// The same, added to `dic`. Null, after a warning, when the key is taken.
  template <class T>
  static std::shared_ptr<T> CreateObj(ADTYPE adType, AdMap& dic) {
    if (WarnIfTaken(adType, dic)) return nullptr;
    std::shared_ptr<T> ad = CreateObj<T>(adType);
    dic[adType] = ad;
    return ad;
  }

  /// The channel's record of that name, or else the general one, and its JSON. Without one: a warning alert,
  /// nothing, and "{}".
  template <class T>
  static std::optional<T> GetConfig(const std::string& assetName, std::string& jsonStr) {
    const std::string path = ChannelRecordPath(assetName);
    std::optional<T> record = FindFirstRecord<T>({path, assetName});
    jsonStr = record ? JsonUtil::ToJson(*record) : "{}";
    if (!record) ShowConfigWarning("没找到广告配置文件: Resources/" + path);
    return record;
  }

  /// Raises a warning alert when one of the ids is empty.
  static void CheckID(ADTYPE adType, const std::vector<std::string>& appID);

  void Init() override {}
  /// Called when the registry starts, on the networks that it has by then.
  virtual void RegisterInit() {}
  void RetryInitSdk() override {}
  virtual void Update() {}
  virtual void LoginAccount() {}

  bool IsBannerReady(ADTYPE adtype) override;
  void ShowBannerAd(ADTYPE adtype) override;
  void HideBannerAd() override;
  bool IsCubeReady(ADTYPE adtype) override;
  void ShowClueAd(ADTYPE adtype) override;
  void HideClueAd() override;
  bool IsInterAdReady(ADTYPE adtype) override;
  bool IsInterAd_WaitTimeReady(ADTYPE adtype) override;
  void ShowInterstitialAd_WaitTime(ADTYPE adtype) override;
  void ShowInterstitialAd(ADTYPE adtype) override;
  bool IsRewardAdReady(ADTYPE adtype) override;
  void ShowRewardAd(ADTYPE adtype) override;
  void ShowRewardAdConfig() override;
  void ShowRewardAd2() override;
  bool IsFullScreenVideoAdReady() override;
  void ShowFullScreenVideoAd() override;
  void ShowExpressFeedAd(ADTYPE adtype) override;
  void HideExpressFeedAd() override;
  bool IsExpressFeedReady(ADTYPE adtype) override;
  void OnExitGame() override;

  // Through `m_INewAd`; without it they log an error. These shows are counted but not announced.
  bool IsInterAdReady(std::string& errorMsg);
  void ShowInterstitialAd(const AdCallbacks& callbacks);
  bool IsRewardAdReady(std::string& errorMsg);
  void ShowRewardAd(const AdCallbacks& callbacks);

  bool IsInitOk = false;
  std::shared_ptr<IAdInterface> m_IAd;
  std::shared_ptr<INewAdInterface> m_INewAd;
  std::string AppID;
  ADTYPE adType = ADTYPE::A_Auto;  ///< its key in the registry

 private:
  static bool WarnIfTaken(ADTYPE adType, const AdMap& dic);
  bool CheckCallbackBridge() const;
};

/// The place of the 4399 platform's network. It is not built in, so it never registers.
class M4399Ads : public AdBase {
 public:
  static void Create(ADTYPE /*adType*/, AdMap& /*dic*/) {}
};

}  // namespace Z_SDK
