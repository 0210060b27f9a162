/*
 * Builds transfer requests from one stored configuration and hands them to the head, get and put
 * transfers. The save and log operations pass through RunGuarded, which limits how long the
 * loading overlay can stay and clears it before the caller hears the result. The user-record and
 * bug-data operations show no overlay and go without that guard. A downloaded user record is
 * checked, moved over the local one and reloaded before success is reported.
 */
#include "sdk/cloud/cos_mgr.h"

#include "core/json/json_util.h"
#include "core/log/log.h"
#include "core/platform/channel.h"
#include "core/timers/time_mgr.h"
#include "core/tools/device_tools.h"
#include "core/user/user_data.h"
#include "engine/base/log.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "sdk/cloud/cos_tips.h"
#include "sdk/cloud/cos_transfers.h"
#include "sdk/cloud/save_paths.h"

namespace Z_SDK {
namespace {

constexpr float kLoadingGuardSeconds = 30;

// Serves both CosArgsConfig and CosArgs, which share these three member names. Region, bucket and
// key service are set together because a key from one service is meant for its own bucket.
template <class Record>
void Direct(Record& record, const char* region, const CloudBucket& to) {
  record.region = region;
  record.bucket = to.bucket;
  record.url = to.keyUrl;
}

// Parses the file with the record key and drops the result: only whether it can be read matters.
// An exception from reading or parsing counts as no, so a damaged download is refused before it
// can replace the local record.
bool IsUserRecord(const std::filesystem::path& file) {
  try {
    return JsonUtil::FromJson<UserData>(ReadWholeFile(file), "", UserData::RecordKey()).has_value();
  } catch (const std::exception&) {
    return false;
  }
}

/// In one step on the main thread, so that the play-time counter cannot write the old record over it.
CosRet AdoptUserRecord(const std::filesystem::path& downloaded) {
  if (!IsUserRecord(downloaded)) return {-1, "The downloaded user record is unreadable"};
  // A copy, taken before the reload, because the identity restored below must come from the record
  // that is about to be replaced.
  const UserData local = UserData::GetData();
  std::error_code error;
  engine::MakeFolders(SavePaths::SdkFolder(), error);
  // The call sets or clears error afresh, so the check below judges the move alone; a folder that
  // could not be made shows up as a failed move.
  rename(downloaded, SavePaths::UserRecord(), error);
  if (error) return {-1, error.message()};
  // Uploads leave the verified identity out; it stays with the device.
  UserData& adopted = UserData::GetData(/*reload=*/true);
  // An identity that came with the download wins; the local name and number are put back, as a
  // pair, only when the download has no number.
  if (adopted.idNumber.empty() && !local.idNumber.empty()) {
    adopted.SetIDName(local.idName);
    adopted.SetIDNumber(local.idNumber);
  }
  return {};
}

}  // namespace

void CosMgr::Init(CosProjectName /*projectName*/, std::string dataPath, CosRegionType regionType) {
  if (isInit()) return;
  config_ = CosArgsConfig{.projectName = "other", .dataPath = std::move(dataPath)};
  if (regionType == CosRegionType::EN) {
    Direct(*config_, CloudSettings::kHongKongRegion, CloudSettings::Load().hongKong);
  } else {
    Direct(*config_, CloudSettings::kChinaRegion, CloudSettings::Load().china);
  }
}

void CosMgr::Init(CosProjectName projectName) {
  const bool abroad = Tools::IsOverseasStore();
  Init(projectName, SavePaths::SdkFolder(), abroad ? CosRegionType::EN : CosRegionType::CN);
}

bool CosMgr::IsReady() const {
  if (!isInit()) LogInfo("Cos 还未 初始化!");
  return isInit();
}

template <class Callback>
void CosMgr::RunGuarded(void (*transfer)(const CosArgs&, Callback), CosArgs::Type type,
                        const std::string& unionID, bool showLoading, Callback callback,
                        CosZipUtil::StagedArchive archive) {
  if (!IsReady()) return;
  CosArgs args(*config_, type);
  args.unionID = unionID;
  args.showLoading = showLoading;
  if (archive) args.updateFilePath = archive->File();
  // Armed before the transfer starts, so that even an immediate answer finds the timer to remove.
  AddTimerHideLoading();
  transfer(args, [this, callback = std::move(callback), archive = std::move(archive)](const auto& result) {
    // Comes before the callback, which may start another transfer: in the other order, this line
    // would remove the new transfer's overlay and guard timer.
    RemoveHideLoading();
    if (callback) callback(result);
  });
}

void CosMgr::HeadData(const std::string& unionID, CosHeadCallback headAction, bool showLoading) {
  RunGuarded(CosHeadData::Head, CosArgs::Type::Data, unionID, showLoading, std::move(headAction));
}

void CosMgr::PutData(const std::string& unionID, CosZipUtil::StagedArchive archive, CosCallback putAction,
                     bool showLoading) {
  RunGuarded(CosPutData::PutObject, CosArgs::Type::Data, unionID, showLoading, std::move(putAction),
             std::move(archive));
}

void CosMgr::GetData(const std::string& unionID, CosCallback getAction, bool showLoading) {
  RunGuarded(CosGetData::GetData, CosArgs::Type::Data, unionID, showLoading, std::move(getAction));
}

void CosMgr::PutLogData(const std::string& unionID, CosZipUtil::StagedArchive archive,
                        CosCallback putAction) {
  RunGuarded(CosPutData::PutObject, CosArgs::Type::CrashLog, unionID, true, std::move(putAction),
             std::move(archive));
}

// Reads config_ without a check, so callers must have passed IsReady first.
CosArgs CosMgr::UserRequest() const {
  CosArgs args(*config_, CosArgs::Type::User);
  args.unionID = Tools::GetTkID();
  args.showLoading = false;
  return args;
}

void CosMgr::PutUser() {
  if (!IsReady()) return;
  CosArgs args = UserRequest();
  Direct(args, CloudSettings::kChinaRegion, CloudSettings::Load().china);
  // Names the live record, but PutObject uploads a staged copy of it.
  args.updateFilePath = SavePaths::UserRecord();
  CosPutData::PutObject(args, {});
}

void CosMgr::GetUser(CosCallback getAction) {
  if (!IsReady()) return;
  CosArgs args = UserRequest();
  Direct(args, CloudSettings::kChinaRegion, CloudSettings::Load().china);
  Log::i("====TkID:" + args.unionID);
  // A folder of its own, as for every transfer, which goes with what came once it has been taken or refused.
  std::shared_ptr<const CosZipUtil::Staging> folder;
  try {
    // Failing to set up the folder is answered at once, before any key is requested.
    folder = std::make_shared<const CosZipUtil::Staging>(SavePaths::CloudUserDownloadFolder(),
                                                         SavePaths::UserRecord().filename());
  } catch (const std::filesystem::filesystem_error& error) {
    if (getAction) getAction({-1, error.what()});
    return;
  }
  args.savePathDir = folder->File().parent_path();
  args.savedFileName = folder->File().filename();
  CosGetData::GetData(args, [getAction, folder](const CosRet& download) {
    // An unreadable or unmovable download turns a successful transfer into a failure with code -1,
    // so the caller hears of success only after the local record has been replaced.
    const CosRet result = download.IsSuc() ? AdoptUserRecord(folder->File()) : download;
    if (getAction) getAction(result);
  });
}

void CosMgr::HeadUser(CosHeadCallback headAction) {
  if (IsReady()) return CosHeadData::Head(UserRequest(), std::move(headAction));
  // A status of -1 is not 404, so this result has type Error and cannot be taken for "no data".
  if (headAction) headAction(CosHeadRet(-1, -1, "Cos 未初始化"));
}

void CosMgr::PutBugData(CosZipUtil::StagedArchive archive, CosCallback putAction) {
  // Before Init the default configuration is enough: Direct fills in region, bucket and key
  // service, and the bug-data path does not use the project name.
  CosArgs args(config_.value_or(CosArgsConfig()), CosArgs::Type::BugData);
  Direct(args, CloudSettings::kHongKongRegion, CloudSettings::Load().bugData);
  args.unionID = UserData::GetData().deviceID;
  args.showLoading = false;
  if (archive) args.updateFilePath = archive->File();
  CosPutData::PutObject(args,
                        [archive = std::move(archive), putAction = std::move(putAction)](const CosRet& ret) {
                          if (putAction) putAction(ret);
                        });
}

void CosMgr::AddTimerHideLoading() {
  const TaskCallback hide(this, &CosMgr::RemoveHideLoading);
  // Removing first keeps a single guard and restarts its wait: with transfers begun at 0 s and 20
  // s, the overlay is hidden at 50 s, not at 30 s.
  TimeMgr::Instance().RemoveTask(hide);
  TimeMgr::Instance().AddTask(kLoadingGuardSeconds, false, hide);
}

void CosMgr::RemoveHideLoading() {
  CosTips::Instance().HideLoading();
  // The task is found by object and method, so an equal TaskCallback built here is enough and no
  // handle has to be kept.
  TimeMgr::Instance().RemoveTask({this, &CosMgr::RemoveHideLoading});
}

}  // namespace Z_SDK
