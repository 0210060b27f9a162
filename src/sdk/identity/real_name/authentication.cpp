#include "sdk/identity/real_name/authentication.h"

#include <fmt/format.h>

#include "core/clock/calendar.h"
#include "core/clock/get_server_time.h"
#include "core/crypto/digest.h"
#include "core/http/http_client.h"
#include "core/log/log.h"
#include "core/text/conversions.h"
#include "core/text/utf8.h"
#include "core/tools/encoding_tools.h"
#include "engine/base/run_local.h"
#include "engine/json/parse_json.h"
#include "sdk/identity/identity_service.h"
#include "sdk/identity/real_name/authentication_asset.h"
#include "sdk/identity/resident_id.h"
#include "sdk/overlay/zv_loading.h"

namespace Zelvik::Authentication {
namespace {

using Z_SDK::IdentityService;

constexpr int kPostAttempts = 2, kTimeOutSeconds = 10;
constexpr const char* kRequestError = "实名认证接口 请求错误";
constexpr const char* kService = "real-name relay";

struct Endpoint {
  std::string IdentityService::*host;
  const char *path, *testPath;
};
constexpr Endpoint kCheck{&IdentityService::checkHost, "/idcard/authentication/check",
                          "/test/authentication/check/"};
constexpr Endpoint kQuery{&IdentityService::queryHost, "/idcard/authentication/query",
                          "/test/authentication/query/"};
constexpr Endpoint kReport{&IdentityService::queryHost, "/behavior/collection/loginout",
                           "/test/collection/loginout/"};

void Logs(const std::string& line) { Log::i("[实名认证]===" + line); }

std::string Address(const Endpoint& endpoint, const std::string& testCode) {
  const IdentityService service = IdentityService::Load();
  if (InForce().isTest && !testCode.empty())
    return "https://" + service.testHost + endpoint.testPath + testCode;
  return "https://" + service.*endpoint.host + endpoint.path;
}

HttpCallback HandOn(Callback callAction, const char* failureLine) {
  return [callAction, failureLine](const HttpRet& reply) {
    if (!reply.isOk()) Logs(failureLine);
    if (callAction)
      callAction(reply.isOk() ? GetResult(reply.text()) : ResponseData{.errmsg = kRequestError});
  };
}

/// The player waits for every request to the relay.
void Holding(const Ref<HttpBase>& request) {
  request->waitsInRealTime = true;
  request->service = kService;
}

/// Enciphers, signs and sends. An unusable key counts as a failed request.
void Post(const std::string& url, const std::string& json, const HttpCallback& onReply) {
  std::string body;
  try {
    body = Json{{"data", BodyEncrypt(json)}}.dump();
  } catch (const std::exception&) {
    Log::w("The real-name service's secret key is missing or malformed");
    return onReply(HttpRet(url, 0, kRequestError));
  }
  Holding(HttpTools::Post(url, body, onReply, makeHeader({}, body), kPostAttempts, kTimeOutSeconds));
}

/// As a text, whatever its type; empty when `object` is none or lacks it.
std::string Member(const Json& object, const char* name) {
  const auto member = object.find(name);
  if (member == object.end() || member->is_null() || member->is_structured()) return {};
  return member->is_string() ? member->get<std::string>() : member->dump();
}

}  // namespace

Registration& InForce() { return RunLocal<Registration>(); }

bool InitConfig() {
  const AuthenticationAsset* record = AuthenticationAsset::GetConfig();
  if (!record) return false;
  Registration& current = InForce();
  if (record->isTest) {
    current = {record->appID_test, record->secretKey_test, record->bizId_test, true};
    Log::i("当前为测试模式, 请在AuthenticationAsset中取消选择测试");
  } else if (current.appID.empty() || current.secretKey.empty() || current.bizId.empty()) {
    current = {record->appID, record->secretKey, record->bizId};
  }
  return true;
}

void GetIdCard(const std::string& name, const std::string& cardID, const std::string& ai, Callback callAction,
               const std::string& testCode) {
  if (name.empty() || SplitCharacters(cardID).size() != Z_SDK::ResidentId::kLength) {
    if (callAction) callAction({.errcode = ResponseData::kBadInput, .errmsg = "姓名或身份证号不正确"});
    return;
  }
  if (!InitConfig()) return;
  const Json person{{"name", name}, {"idNum", cardID}, {"ai", ai}};
  Logs("appId:" + InForce().appID);
  Logs("bizId:" + InForce().bizId);
  Z_SDK::ZVLoading::Show("");
  Post(Address(kCheck, testCode), person.dump(-1, ' ', false, Json::error_handler_t::replace),
       HandOn(std::move(callAction), kRequestError));
}

void QueryIdCard(const std::string& ai, Callback callAction, const std::string& testCode) {
  if (!InitConfig()) return;
  const std::string address = Address(kQuery, testCode);
  Logs("Get:" + address);  // without `ai`, from which the ID number can be worked out
  const HttpCallback onReply = HandOn(std::move(callAction), "实名认证结果查询接口 请求错误");
  Holding(HttpTools::Get(address + "?ai=" + ai, onReply, makeHeader({{"ai", ai}}, ""), 1, kTimeOutSeconds));
}

void Loginout(const std::string& ai, const std::string& pi, int bt, const std::string& testCode) {
  if (!InitConfig()) return;
  const std::string address = Address(kReport, testCode);
  Logs("Post:" + address);
  Post(address, GetArgs3(ai, pi, bt), [](const HttpRet& reply) {
    Logs(reply.isOk() ? fmt::format("errcode:{}", GetResult(reply.text()).errcode) : kRequestError);
  });
}

std::string BodyEncrypt(std::string_view json) { return AesGcm::Encrypt(json, InForce().secretKey); }

std::string sign(const HttpHeaders& pairs, std::string_view body) {
  std::string text = InForce().secretKey;
  for (const auto& [name, value] : pairs) {
    if (name != "sign" && name != "Content-Type") text += name + value;
  }
  return SHA256(text.append(body));
}

HttpHeaders makeHeader(HttpHeaders pairs, std::string_view body) {
  // The service wants milliseconds, and the trusted clock has none.
  HttpHeaders headers{{"Content-Type", "application/json;charset=utf-8"},
                      {"appId", InForce().appID},
                      {"bizId", InForce().bizId},
                      {"timestamps", fmt::format("{}123", Z_SDK::Tools::GetNowTimeStamp())}};
  pairs.insert(pairs.end(), headers.begin(), headers.end());
  headers.emplace_back("sign", sign(pairs, body));
  return headers;
}

std::string GetArgs3(const std::string& ai, const std::string& pi, int bt) {
  Json entry{{"no", 1}, {"si", Z_SDK::Tools::md5("zelvik" + ai)}, {"bt", bt}, {"ot", GetTimeStamp()}};
  if (InForce().isTest) entry["di"] = IdentityService::Load().testDeviceId;
  entry["ct"] = InForce().isTest ? 2 : 0;
  entry["pi"] = pi;
  return Json{{"collections", Json::array({entry})}}.dump();
}

ResponseData GetResult(const std::string& text) {
  ResponseData response{.errmsg = text, .isReplyText = true};
  const Json reply = ParseJsonOrNull(text);
  response.errcode = ParseNumber<int>(Member(reply, "errcode")).value_or(response.errcode);
  const Json::json_pointer result("/data/result");
  if (response.errcode != 0 || !reply.contains(result)) return response;
  response.pi = Member(reply[result], "pi");
  response.status = ParseNumber<int>(Member(reply[result], "status")).value_or(response.status);
  return response;
}

std::string SHA256(std::string_view text) { return Sha256Hex(text); }

std::int64_t GetTimeStamp() { return Z_SDK::GetServerTime::LocalTime(); }

}  // namespace Zelvik::Authentication
