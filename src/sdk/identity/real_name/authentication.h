#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/namespaces.h"
#include "engine/net/http_message.h"

/// The client of the national real-name service, which the publisher's relay fronts. Main thread only.
///
/// `ai` is the caller's id for the person. A `testCode` picks a case of the test host, in test mode only.
/// Without the record "AuthenticationAsset" a request does nothing; otherwise its callback, which may be
/// empty, runs exactly once.
namespace Zelvik::Authentication {

struct ResponseData {
  static constexpr int kNoReply = -1, kBadInput = -2;
  static constexpr int kVerified = 0, kPending = 1, kRejected = 2;

  int errcode = kNoReply;  ///< 0, one of the two above, or the service's own
  int status = -1;
  std::string pi;  ///< the service's token for the person
  std::string errmsg;
  /// `errmsg` is the relay's whole reply, which may hold the token or the identity: it is not for a log.
  bool isReplyText = false;
};
using Callback = std::function<void(const ResponseData&)>;

struct Registration {
  std::string appID, secretKey, bizId;
  bool isTest = false;
};
/// From the per-game settings, or else from the record.
Registration& InForce();
/// Completes that registration. False without the record.
bool InitConfig();

/// The identity check. It shows the loading overlay, which the caller hides.
void GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai, Callback callAction,
               const std::string& testCode = {});
/// Asks for the result of a check that was pending.
void QueryIdCard(const std::string& ai, Callback callAction, const std::string& testCode = {});
/// Reports a login (`bt` 1) or a logout (0).
void Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode = {});

// The wire format.
/// Throws when the secret key is unusable.
std::string BodyEncrypt(std::string_view json);
std::string sign(const HttpHeaders& pairs, std::string_view body);
/// `pairs` are signed ahead of the headers, but not sent.
HttpHeaders makeHeader(HttpHeaders pairs, std::string_view body);
std::string GetArgs3(const std::string& ai, const std::string& pi, int bt);
ResponseData GetResult(const std::string& text);
std::string SHA256(std::string_view text);
/// The device's clock, to the nearest Unix second.
std::int64_t GetTimeStamp();

}  // namespace Zelvik::Authentication
