/*
 * Fills a page with controls that try out the version check, the pop-ups and the cloud transfers.
 * A job button puts its name in `job_` and starts the work, and `Finish` later moves the name and
 * the outcome into `result_`. The label at the top reads both fields whenever it is drawn.
 * Transfers report through the callback from `FinishTransfer`, which has `Outcome` turn the reply
 * into text.
 */
#include "sdk/devpanel/dev_services.h"

#include <fmt/format.h>

#include <utility>

#include "core/json/packaged_record.h"
#include "engine/reflect/declare.h"
#include "sdk/cloud/backup/pop_archiv_list.h"
#include "sdk/cloud/backup/pop_archiv_name.h"
#include "sdk/cloud/cos_mgr.h"
#include "sdk/cloud/cos_zip_util.h"
#include "sdk/devpanel/dev_gui_renderer.h"
#include "sdk/feedback/pop_bug_feedback.h"
#include "sdk/identity/notices/pop_content_tip.h"
#include "sdk/overlay/overlay.h"
#include "sdk/promotion/pop_self_ad.h"
#include "sdk/promotion/self_ad_request.h"
#include "sdk/rating/pop_rate.h"
#include "sdk/remote/check_version.h"

namespace Zelvik::Develope {

using namespace Z_SDK;

namespace {

struct VersionFile {
  std::string url;
};

CosMgr& Cloud() {
  CosMgr::Instance().Init(CosMgr::CosProjectName::other);
  return CosMgr::Instance();
}

// A head request that found nothing is told apart from one that failed. For any other kind of
// reply the cast gives null, and the code and message are shown.
std::string Outcome(const CosRet& ret) {
  if (ret.IsSuc()) return "ok";
  const auto* head = dynamic_cast<const CosHeadRet*>(&ret);
  if (head && head->Type() == CosHeadRet::HeadRetType::NoData) return "not there";
  return fmt::format("failed ({}) {}", ret.code, ret.msg);
}

}  // namespace

RECORD(VersionFile) { FIELDS(url); }

void Dev_Services::Init() {
  AddLabel("Result", [this] { return job_.empty() ? result_ : job_ + " ..."; });
  AddJob("Version check", [this] { CheckVersion(); });
  AddPopUps();
  AddCloudTransfers();
}

void Dev_Services::AddPopUps() {
  AddPopUp("Feedback form", Pop_BugFeedback::OpenBugFeedback);
  AddPopUp("Rating prompt",
           [this] { Pop_Rate::OpenRate([this](int stars) { result_ = fmt::format("Stars: {}", stars); }); });
  AddPopUp("Make a backup", [] { Pop_ArchivName::Open(); });
  AddPopUp("List the backups", [] { Pop_ArchivList::Open(); });
  AddPopUp("Privacy policy", [] { Pop_ContentTip::Open(1); });
  AddPopUp("User agreement", [] { Pop_ContentTip::Open(2); });
  AddPopUp("Promotion (in 4 s)", SelfADRequest::AskService);
  AddPopUp("Blank promotion",
           [] { Authentication_Flow::OpenPopUp<Pop_SelfAD>().m_AppName->text = "Another game"; });
}

void Dev_Services::AddCloudTransfers() {
  AddLabel("Owner", [] { return "The cloud save's user id:"; });
  // Jobs read `unionID_` when they need it. An upload does so only after packing, so an edit made
  // meanwhile still counts.
  AddInput("User", unionID_, [this](const std::string& typed) { unionID_ = typed; });
  AddJob("Find save", [this] { Cloud().HeadData(unionID_, FinishTransfer()); });
  AddJob("Upload save", [this] { Upload(false); });
  AddJob("Download save", [this] { Download(); });
  AddJob("Upload logs", [this] { Upload(true); });
  AddJob("Find record", [this] { Cloud().HeadUser(FinishTransfer()); });
  AddJob("Upload record", [this] {
    // The result reads "Upload record: started" and tells nothing of how the transfer ended.
    Cloud().PutUser();
    Finish("started");  // it has no callback
  });
  AddJob("Download record", [this] { Cloud().GetUser(FinishTransfer()); });
}

void Dev_Services::AddPopUp(const std::string& name, Action open) {
  AddDelegateButton(name, [open] {
    DevGUIRenderer::ToggleVisible(false);
    open();
  });
}

void Dev_Services::AddJob(const std::string& name, Action start) {
  AddDelegateButton(name, [this, name, start] {
    // A click during a job is dropped, not queued. The name is set before `start`, because a job
    // may call `Finish` before `start` returns. A job that never calls it would block the others
    // for good.
    if (!job_.empty()) return;
    job_ = name;
    start();
  });
}

// Reading the name also clears it, which lets the next job start: "Find save" and "ok" become
// "Find save: ok".
void Dev_Services::Finish(const std::string& result) { result_ = std::exchange(job_, {}) + ": " + result; }

void Dev_Services::CheckVersion() {
  const auto answered = [this](const std::optional<VersionInfo>& info) {
    Finish(info ? fmt::format("{} {}", info->version, info->title) : "no entry");
  };
  Z_SDK::CheckVersion::Instance().StartCheck(answered, LoadPackagedRecord<VersionFile>("VersionFile").url);
}

void Dev_Services::Upload(bool isLog) {
  CosMgr& cloud = Cloud();
  const CosZipUtil::StagedArchive archive = CosZipUtil::Stage(isLog);
  // The callback holds its own copy of the archive, so it does not depend on this function's
  // locals if it runs later.
  CosZipUtil::Pack(archive, [this, isLog, &cloud, archive](bool ready) {
    if (!ready) return Finish("no archive");
    isLog ? cloud.PutLogData(unionID_, archive, FinishTransfer())
          : cloud.PutData(unionID_, archive, FinishTransfer());
  });
}

void Dev_Services::Download() {
  Cloud().GetData(unionID_, [this](const CosRet& ret) {
    // `Finish` must run once on either path: here if the fetch failed, otherwise after unpacking.
    if (!ret.IsSuc()) return Finish(Outcome(ret));
    CosZipUtil::UnZipData(
        [this](bool ok, const std::string& error) { Finish(ok ? "ok" : "failed " + error); }, true);
  });
}

std::function<void(const CosRet&)> Dev_Services::FinishTransfer() {
  return [this](const CosRet& ret) { Finish(Outcome(ret)); };
}

}  // namespace Zelvik::Develope
