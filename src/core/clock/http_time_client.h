#pragma once

#include <cstdint>
#include <stop_token>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/net/http_transport.h"

/// The web time sources. Each is asked once per run.
namespace Z_SDK::ServerHttpTimeClient {

/// Asks the sources that suit the device's language, in random order.
void GetHttpTimeAsync();
void RequestHttpTime(std::vector<std::string> sortUrls);

namespace HttpServerTime {

/// Asks one source on a worker of its own.
void RequestTimeAsync(const std::string& url);
/// Asks one source and waits for its answer; for a worker thread.
void GetDataAsync(const HttpTransport& transport, const std::string& url, std::stop_token stop);

// These give Unix seconds, or 0 for none. An unreadable body, or a time that is too short, throws.
/// Chooses the parser by the service that the address belongs to.
std::int64_t ParseText(const std::string& url, const std::string& strTxt);
std::int64_t QQVideo_Parse(const std::string& text);
std::int64_t Suning_Parse(const std::string& text);
std::int64_t Taobao_Parse(const std::string& text);
std::int64_t Zelvik_Parse(const std::string& text);
std::int64_t Google_Parse(const std::string& text);
std::int64_t Akamai_Parse(const std::string& text);

}  // namespace HttpServerTime
}  // namespace Z_SDK::ServerHttpTimeClient
