#include "sdk/feedback/email_feedback.h"

#include <deque>

#include "core/files/file_util.h"
#include "core/files/job_folder.h"
#include "core/platform/application.h"
#include "core/threads/loom.h"
#include "core/threads/workers.h"
#include "core/zip/zip_helper.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/net/http_transport.h"
#include "engine/reflect/declare.h"
#include "sdk/cloud/upload_copy.h"
#include "sdk/config/record_lookup.h"
#include "sdk/feedback/report_fields.h"
#include "sdk/feedback/send_email_wrapper.h"

namespace Z_SDK {

RECORD(SmtpInfo) { FIELDS(From, AuthorizationCode, SmtpClient, Port); }
RECORD(MailFeedBackAsset) { FIELDS(smtpInfos, mails, isTest, fallbackAccount, testRecipient, timeOut); }

namespace {

namespace fs = std::filesystem;

/// Reports share the attachment, so one that comes while another is being packed or sent waits for it with
/// its own copy of the save.
struct Packing {
  bool busy = false;
  std::deque<EmailFeedback> waiting;
};

fs::path MailFolder() { return FileUtil::PersistentDataPath() + "/email"; }
fs::path StagingFolder() { return MailFolder() / "tempdata"; }

}  // namespace

void EmailFeedback::Send(const std::string& _contact, const std::string& _feedback, const fs::path& save) {
  std::optional<MailFeedBackAsset> record = FindRecord<MailFeedBackAsset>("MailFeedBackAsset");
  if (!record) return;
  if (record->smtpInfos.empty()) record->smtpInfos.push_back(record->fallbackAccount);

  EmailFeedback report;
  report.backAsset = std::move(*record);
  report.appName = Application::productName;
  for (const auto& [label, value] : ReportFields(_contact)) report.bodyStr += "\n " + label + value;
  report.bodyStr += std::string("\n ") + kContentLabel + "\n " + _feedback;
  report.attachmentPath = (MailFolder() / "data.zip").string();
  report.CopySave(save.empty() ? fs::path(FileUtil::PersistentDataPath()) / "zelvik" : save);

  Packing& packing = RunLocal<Packing>();
  if (packing.busy) return packing.waiting.push_back(std::move(report));
  report.Pack();
}

void EmailFeedback::DropLeftCopies() {
  std::vector<fs::path> left;
  std::error_code none;
  for (const fs::directory_entry& entry : fs::directory_iterator(MailFolder(), none)) left.push_back(entry);
  // The last attachment stays, as it does after a mail is sent; half a one does not.
  for (const fs::path& entry : left) {
    if (entry != MailFolder() / "data.zip") JobFolder::Discard(entry);
  }
}

void EmailFeedback::CopySave(const fs::path& save) {
  saveCopy = JobFolder::Fresh(StagingFolder());
  // The description is worth sending even with part of the save data, or none.
  Guarded([&] {
    create_directories(saveCopy);
    FileUtil::CopyFolder(save, saveCopy, true);
  });
  try {
    UploadCopy::LeaveIdentityOut(saveCopy);
  } catch (const std::exception& error) {
    LogWarning(std::string("The mail goes without save data: ") + error.what());
    JobFolder::Discard(saveCopy);
    std::error_code unused;
    create_directories(saveCopy, unused);
  }
}

void EmailFeedback::Pack() const {
  RunLocal<Packing>().busy = true;
  ZipHelper::AsyncZip(saveCopy, attachmentPath, [report = *this](bool zipped) {
    JobFolder::End(report.saveCopy);
    if (!zipped || !report.DoSendEmail()) PackNext();
  });
}

void EmailFeedback::PackNext() {
  Packing& packing = RunLocal<Packing>();
  packing.busy = false;
  if (packing.waiting.empty()) return;
  const EmailFeedback next = std::move(packing.waiting.front());
  packing.waiting.pop_front();
  next.Pack();
}

bool EmailFeedback::DoSendEmail() const {
  if (backAsset.mails.empty()) return false;
  const SendEmailWrapper sender{backAsset.testRecipient, Seconds(backAsset.timeOut),
                                HttpTransport().extraCaFile()};
  Workers::Start([sender, mails = MailForEachAccount()](std::stop_token stop) {
    sender.SendEmail(mails, stop);
    Loom::QueueOnMainThread(PackNext);
  });
  return true;
}

std::vector<EmailFormat> EmailFeedback::MailForEachAccount() const {
  std::vector<EmailFormat> mails;
  for (const SmtpInfo& account : backAsset.smtpInfos) {
    mails.push_back(
        {account, appName + " BugFeedback", bodyStr, {attachmentPath}, backAsset.mails, backAsset.isTest});
  }
  return mails;
}

}  // namespace Z_SDK
