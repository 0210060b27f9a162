#pragma once

#include <optional>
#include <string>

#include "core/singleton/singleton.h"
#include "sdk/cloud/cos_args.h"
#include "sdk/cloud/cos_ret.h"
#include "sdk/cloud/cos_zip_util.h"

namespace Z_SDK {

/// The player's data in the cloud. `CosZipUtil` makes what goes up and unpacks what comes down; an upload
/// holds its archive until it answers. Before `Init` an operation only logs and never calls back, unless it
/// says otherwise. Main thread only.
class CosMgr : public Singleton<CosMgr> {
 public:
  enum class CosRegionType { CN, EN };
  enum class CosProjectName { other = 4 };

  /// Only the first call of either form counts.
  void Init(CosProjectName projectName, std::string dataPath, CosRegionType regionType);
  /// With the service layer's folder, in the region that suits the channel.
  void Init(CosProjectName projectName);
  bool isInit() const { return config_.has_value(); }
  const std::optional<CosArgsConfig>& cosArgsConfig() const { return config_; }

  // The cloud save of one user.
  void HeadData(const std::string& unionID, CosHeadCallback headAction, bool showLoading = true);
  void PutData(const std::string& unionID, CosZipUtil::StagedArchive archive, CosCallback putAction,
               bool showLoading = true);
  void GetData(const std::string& unionID, CosCallback getAction, bool showLoading = true);
  void PutLogData(const std::string& unionID, CosZipUtil::StagedArchive archive, CosCallback putAction);

  // The user record of this device. It goes to and comes from China, whatever the region.
  void PutUser();
  /// On success the downloaded record is the current one.
  void GetUser(CosCallback getAction);
  /// Asks in the configured region. Before `Init` it answers with an error.
  void HeadUser(CosHeadCallback headAction);

  /// Uploads a save archive to the bug-data bucket, without the overlay. Needs no `Init`.
  void PutBugData(CosZipUtil::StagedArchive archive, CosCallback putAction);

  /// Hides the loading overlay after 30 s, for a transfer that does not answer.
  void AddTimerHideLoading();
  void RemoveHideLoading();

 private:
  /// Logs when `Init` has not run.
  bool IsReady() const;
  template <class Callback>
  void RunGuarded(void (*transfer)(const CosArgs&, Callback), CosArgs::Type type, const std::string& unionID,
                  bool showLoading, Callback callback, CosZipUtil::StagedArchive archive = nullptr);
  CosArgs UserRequest() const;

  std::optional<CosArgsConfig> config_;
};

}  // namespace Z_SDK
