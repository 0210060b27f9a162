/*
 * Asks web services for the time and reads their differing answers. A table links each service's
 * configured hosts with a path and a parser. GetHttpTimeAsync builds addresses from it, shuffles
 * them and has one worker started for each. The worker fetches the body, finds the parser again by
 * the address's host, and reports a positive result. Parsers may throw, since GetDataAsync catches
 * and logs what they raise.
 */
#include "core/clock/http_time_client.h"

#include <algorithm>
#include <pugixml.hpp>

#include "core/clock/get_server_time.h"
#include "core/clock/time_settings.h"
#include "core/clock/time_workers.h"
#include "core/collections/collection_helpers.h"
#include "core/log/log.h"
#include "core/platform/channel.h"
#include "core/text/conversions.h"
#include "core/threads/workers.h"
#include "engine/json/parse_json.h"

namespace Z_SDK::ServerHttpTimeClient {
namespace {

constexpr Seconds kTimeOut = 100s;
/// A time is a few dozen bytes, even wrapped in XML.
constexpr std::int64_t kMaxAnswerBytes = 16 << 10;

// The pointer to a member names a field of TimeSettings, so the table can be constant although the
// hosts are loaded at run time.
struct Service {
  TimeService TimeSettings::*settings;
  std::int64_t (*parse)(const std::string&);
  const char* path;  ///< null for a service that is understood but not asked
  bool reachableInChina = true;
};

/// In the order in which an address is matched against them.
constexpr Service kServices[] = {
    {&TimeSettings::videoSite, HttpServerTime::QQVideo_Parse, "/checktime"},
    {&TimeSettings::commerceSite, HttpServerTime::Suning_Parse, "/api/ct.do"},
    {&TimeSettings::secondCommerceSite, HttpServerTime::Taobao_Parse, nullptr},
    {&TimeSettings::publisher, HttpServerTime::Zelvik_Parse, "/time_json.php"},
    {&TimeSettings::appStore, HttpServerTime::Google_Parse, "/play/log/timestamp", false},
    {&TimeSettings::contentNetwork, HttpServerTime::Akamai_Parse, "/"},
};

// Works without a scheme too, starting at 0. A port stays in the result, as the configured hosts
// may carry one. If no slash follows, the length is larger than the text and substr stops at its
// end.
std::string HostOf(const std::string& url) {
  const std::size_t scheme = url.find("://");
  const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  return url.substr(start, url.find('/', start) - start);
}

// The test for an empty fragment is needed because an empty text is found in every host, and that
// service would then claim all addresses.
bool Owns(const TimeService& service, const std::string& host) {
  return std::ranges::count(service.hosts, host) > 0 ||
         (!service.fragment.empty() && host.find(service.fragment) != std::string::npos);
}

/// Ten digits are the seconds; any that follow are a fraction. A sign or a space among the ten is no time.
std::int64_t LeadingSeconds(const std::string& text) {
  constexpr std::size_t kDigits = 10;
  // "1700000000123", a time in milliseconds, gives 1700000000. Nine characters throw, while
  // "-170000000" has ten and gives 0.
  if (text.size() < kDigits) throw std::runtime_error("the time is too short");
  const std::string seconds = text.substr(0, kDigits);
  if (!std::ranges::all_of(seconds, [](char c) { return c >= '0' && c <= '9'; })) return 0;
  return ParseNumber<int>(seconds).value_or(0);
}

// An empty body means no time and gives 0, where LeadingSeconds would throw.
std::int64_t PlainSeconds(const std::string& text) { return text.empty() ? 0 : LeadingSeconds(text); }

std::int64_t JsonSeconds(const std::string& text, const char* pointer) {
  const Json json = ParseJson(text);
  const Json::json_pointer member(pointer);
  // A missing member, an object or an array gives 0. This also keeps the const lookup below from
  // being made for an absent member.
  if (!json.contains(member) || json[member].is_structured()) return 0;
  // A string is taken without its quotes, which dump would keep and which would fail the digit
  // test; a number is turned into its digits.
  return LeadingSeconds(json[member].is_string() ? json[member].get<std::string>() : json[member].dump());
}

}  // namespace

void GetHttpTimeAsync() {
  std::vector<std::string> sortUrls;
  for (const Service& service : kServices) {
    // Skips services without a path, and on Chinese devices those marked as out of reach there.
    if (!service.path || (Tools::IsChinese() && !service.reachableInChina)) continue;
    for (const std::string& host : (TimeSettings::Get().*service.settings).hosts) {
      if (!host.empty()) sortUrls.push_back("https://" + host + service.path);
    }
  }
  // Launch starts the sources one after another, so the shuffle decides which are asked first.
  SceneExtensions::RandomSortList(sortUrls);
  RequestHttpTime(std::move(sortUrls));
}

void RequestHttpTime(std::vector<std::string> sortUrls) {
  TimeWorkers::Launch(std::move(sortUrls), HttpServerTime::RequestTimeAsync);
}

namespace HttpServerTime {

void RequestTimeAsync(const std::string& url) {
  TimeSettings::Get();  // read here, for the worker
  // The worker holds its own copy of the address, because the caller's string may be gone before
  // it runs.
  Workers::Start([transport = HttpTransport(), url](std::stop_token stop) {
    TimeWorkers::NameThisThread("HttpServerTime_" + url);
    GetDataAsync(transport, url, std::move(stop));
  });
}

void GetDataAsync(const HttpTransport& transport, const std::string& url, std::stop_token stop) {
  // The time may have become known since this worker was started, which saves the request.
  if (GetServerTime::IsGetServerTime()) return;
  try {
    const HttpResponse response = transport.Fetch(
        {.url = url, .timeOut = kTimeOut, .maxAnswerBytes = kMaxAnswerBytes, .service = "time source " + url},
        stop);
    // Turns a request without a status into an exception, so that it is logged below like an
    // unreadable body.
    if (response.status == 0) throw std::runtime_error(response.error);
    const std::int64_t time = ParseText(url, response.body);
    // 0 is the parsers' sign for no time and must not count as an answer.
    if (time > 0) TimeWorkers::Report("HttpTime", url, time);
  } catch (const std::exception& error) {
    // Once the time is known, a late failure is of no interest and stays out of the log.
    if (!GetServerTime::IsGetServerTime()) Log::i("HTTPTimeClient " + url + " GetDataAsync", error.what());
  }
}

std::int64_t ParseText(const std::string& url, const std::string& strTxt) {
  // The first match wins, so the table's order decides when a host fits two services.
  for (const Service& service : kServices) {
    if (Owns(TimeSettings::Get().*service.settings, HostOf(url))) return service.parse(strTxt);
  }
  return 0;
}

std::int64_t QQVideo_Parse(const std::string& text) {
  pugi::xml_document document;
  const bool parsed = document.load_buffer(text.data(), text.size());
  const pugi::xml_node root = document.child("root");
  if (!parsed || !root) throw std::runtime_error("the answer has no element \"root\"");
  // A missing or empty "t" reads as empty text and so gives 0; only a missing root throws.
  return PlainSeconds(root.child("t").text().get());
}

std::int64_t Suning_Parse(const std::string& text) { return JsonSeconds(text, "/currentTime"); }

// The pointer descends two levels, to "t" inside "data".
std::int64_t Taobao_Parse(const std::string& text) { return JsonSeconds(text, "/data/t"); }

std::int64_t Zelvik_Parse(const std::string& text) { return JsonSeconds(text, "/time"); }

std::int64_t Google_Parse(const std::string& text) { return PlainSeconds(text); }

std::int64_t Akamai_Parse(const std::string& text) { return PlainSeconds(text); }

}  // namespace HttpServerTime
}  // namespace Z_SDK::ServerHttpTimeClient
