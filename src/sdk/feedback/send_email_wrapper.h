#pragma once

#include <stop_token>

#include "core/namespaces.h"
#include "engine/time/time.h"
#include "sdk/feedback/email_format.h"

namespace Z_SDK {

/// Sends mail, blocking: for a worker thread. On the channels that want it, each attempt ends in a toast.
struct SendEmailWrapper {
  std::string testRecipient;
  Seconds timeOut;          ///< for each attempt
  std::string extraCaFile;  ///< see `HttpTransport`

  /// Tries them in order, until one is sent.
  bool SendEmail(const std::vector<EmailFormat>& list, const std::stop_token& stop = {}) const;
  /// True when the server accepted it. A failure is a warning; null and a mail to nobody are errors.
  bool SendEmail(const EmailFormat* emailFormat, const std::stop_token& stop = {}) const;
};

}  // namespace Z_SDK
