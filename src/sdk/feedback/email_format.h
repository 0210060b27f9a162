#pragma once

#include <string>
#include <vector>

namespace Z_SDK {

/// An account to send mail from.
struct SmtpInfo {
  std::string From;               ///< the sender's address, and the login name
  std::string AuthorizationCode;  ///< the password
  std::string SmtpClient;         ///< the server's host
  std::string Port = "587";
};

/// One outgoing mail.
struct EmailFormat : SmtpInfo {
  std::string Subject, Body;
  std::vector<std::string> Attachments;  ///< paths of files
  std::vector<std::string> To;
  bool IsTest = false;
};

}  // namespace Z_SDK
