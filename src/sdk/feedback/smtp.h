#pragma once

#include <stop_token>

#include "core/namespaces.h"
#include "engine/time/time.h"
#include "sdk/feedback/email_format.h"

namespace Z_SDK {

/// Hands the mail to its account's server. The login is only sent after STARTTLS, to a verified certificate.
/// Blocks; any failure is a `std::exception` whose text holds no secret.
void SubmitMail(const EmailFormat& mail, Seconds timeOut, const std::string& extraCaFile,
                const std::stop_token& stop);

}  // namespace Z_SDK
