#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/feedback/email_format.h"

namespace Z_SDK {

struct MailFeedBackAsset {
  std::vector<SmtpInfo> smtpInfos;  ///< tried in order
  std::vector<std::string> mails;   ///< the recipients
  bool isTest = false;              ///< only `testRecipient` gets the mail

  SmtpInfo fallbackAccount;  ///< used when `smtpInfos` is empty
  std::string testRecipient;
  float timeOut = 60;  ///< seconds for one account's attempt
};

/// The last route of a report: a mail with a zip of the save folder. Its outcome is not reported, but each
/// report that has not gone when the game quits is named in a warning.
class EmailFeedback {
 public:
  /// Main thread only. Does nothing without the record. The mail carries the save as it is now, or the copy
  /// of it in `save` that a report made as it was sent, even when it waits for the one before.
  static void Send(const std::string& _contact, const std::string& _feedback,
                   const std::filesystem::path& save = {});
  /// Drops the copies of the save that a kill left before their mails were packed. At start-up.
  static void DropLeftCopies();

  /// For a report that the game quits before it goes: names it in the log and drops its copy of the save,
  /// once the workers that read it have stopped.
  void Abandon() const;

 private:
  /// A copy of that folder, made as the report is sent, that names no one.
  void CopySave(const std::filesystem::path& save);
  /// Zips that copy as the attachment, then sends.
  void Pack() const;
  /// Packs the report that waits longest, if any.
  static void PackNext();
  /// On a thread of its own, which shares nothing with a later report; once it has ended, the next report is
  /// packed. False when there is nothing to send.
  bool DoSendEmail() const;
  std::vector<EmailFormat> MailForEachAccount() const;

  MailFeedBackAsset backAsset;
  std::string appName, bodyStr, attachmentPath;
  std::string
      name_;  ///< what the player knows it by, for the log: the start of the description, never the contact
  std::filesystem::path saveCopy;
};

}  // namespace Z_SDK
