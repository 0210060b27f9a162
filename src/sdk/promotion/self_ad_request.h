#pragma once

#include <optional>
#include <string>

#include "sdk/promotion/self_ad_cfgs.h"

/// Finds out which of the publisher's other games to promote, and opens `Pop_SelfAD` for it. Nothing happens
/// when there is none or the question fails. Main thread only.
namespace Z_SDK::SelfADRequest {

/// For a game that wants the promotion: once, after start-up.
void Init();

/// Waits for the remote configuration.
void FirebaseRequest();
/// `AskService`, but only where our own real-name verification runs.
void UrlRequest();
void AskService();
/// What the service's answer offers this application: nothing for an answer that is no object or aims
/// elsewhere.
std::optional<Promotion> OfferIn(const std::string& answer);

}  // namespace Z_SDK::SelfADRequest
