#include "sdk/feedback/email_feedback.h"

#include <cctype>
#include <deque>

#include "core/files/file_util.h"
#include "core/files/job_folder.h"
#include "core/log/log.h"
#include "core/platform/application.h"
#include "core/threads/loom.h"
#include "core/threads/workers.h"
#include "core/zip/zip_helper.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/net/http_transport.h"
#include "engine/reflect/declare.h"
#include "engine/storage/data_folder.h"
#include "sdk/cloud/upload_copy.h"
#include "sdk/config/record_lookup.h"
#include "sdk/feedback/report_fields.h"
#include "sdk/feedback/send_email_wrapper.h"

namespace Z_SDK {

RECORD(SmtpInfo) { FIELDS(From, AuthorizationCode, SmtpClient, Port); }
RECORD(MailFeedBackAsset) { FIELDS(smtpInfos, mails, isTest, fallbackAccount, testRecipient, timeOut); }

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLongestName = 60;  // bytes

void LogNotSent(const std::string& report) {
  LogWarning("A report was not sent before the game quit: \"" + report + "\"");
}

/// Reports share the attachment, so one that comes while another is being packed or sent waits for it with
/// its own copy of the save.
struct Packing {
  bool busy = false;
  std::optional<EmailFeedback> zipping;
  std::deque<EmailFeedback> waiting;

  /// The run is over: these never go, nor does the one on the mail's thread, which says so itself.
  ~Packing() {
    if (zipping) waiting.push_front(std::move(*zipping));
    for (const EmailFeedback& report : waiting) report.Abandon();
  }
};

fs::path MailFolder() { return FileUtil::PersistentDataPath() + "/email"; }
fs::path StagingFolder() { return MailFolder() / "tempdata"; }

/// The beginning of the description, on one line, which the player knows it by.
std::string NameOf(const std::string& description) {
  std::string name;
  for (const char c : description) {
    const bool blank = std::isspace(static_cast<unsigned char>(c));
    if (!blank || (!name.empty() && name.back() != ' ')) name += blank ? ' ' : c;
  }
  const bool cut = name.size() > kLongestName;
  if (cut) {
    std::size_t end = kLongestName;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
      --end;  // not inside a character
    name.resize(end);
  }
  while (name.ends_with(' ')) name.pop_back();
  return Log::OneLine(cut ? name + "…" : name);
}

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
  report.name_ = NameOf(_feedback);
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

void EmailFeedback::Abandon() const {
  LogNotSent(name_);
  JobFolder::End(saveCopy);
}

void EmailFeedback::CopySave(const fs::path& save) {
  saveCopy = JobFolder::Fresh(StagingFolder());
  // The description is worth sending even with part of the save data, or none.
  Guarded([&] {
    engine::MakeFolders(saveCopy);
    FileUtil::CopyFolder(save, saveCopy, true);
  });
  try {
    UploadCopy::LeaveIdentityOut(saveCopy);
  } catch (const std::exception& error) {
    LogWarning(std::string("The mail goes without save data: ") + error.what());
    JobFolder::Discard(saveCopy);
    std::error_code unused;
    engine::MakeFolders(saveCopy, unused);
  }
}

void EmailFeedback::Pack() const {
  Packing& packing = RunLocal<Packing>();
  packing.busy = true;
  packing.zipping = *this;
  ZipHelper::AsyncZip(saveCopy, attachmentPath, [report = *this](bool zipped) {
    RunLocal<Packing>().zipping.reset();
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
  Workers::Start([sender, mails = MailForEachAccount(), name = name_](std::stop_token stop) {
    if (!sender.SendEmail(mails, stop) && stop.stop_requested()) LogNotSent(name);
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
