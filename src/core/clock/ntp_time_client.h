#pragma once

#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "core/clock/udp.h"

/// The SNTP time sources (RFC 4330).
namespace Z_SDK::ServerNTPTimeClient {

/// Asks the servers that suit the device's language, in random order.
void GetTimeAsync();

/// The Unix seconds of a server's answer, from its transmit time; throws for an answer too short to hold it.
std::int64_t TransmitTime(std::span<const std::uint8_t> answer);

/// One server's attempts. They go on until it answers, the time is known or `stop` is set.
class RequestNtp {
 public:
  /// Makes them on a worker of their own.
  static void AsyncStart(const std::string& url);

  RequestNtp(std::string host, int port, std::stop_token stop);

  void RequestTime();
  /// The low 32 bits, in reverse byte order.
  static std::uint32_t swapEndian(std::uint64_t x) {
    return __builtin_bswap32(static_cast<std::uint32_t>(x));
  }

 private:
  void GetNetworkTime();
  std::int64_t Exchange() const;
  bool IsWanted() const;
  /// Logs a failed step and sleeps before the next attempt.
  void BackOff(const std::string& step, const std::exception& error, std::chrono::milliseconds pause) const;

  std::string ntpUrl;
  int port_;
  std::stop_token stop_;
  std::vector<Ipv4Address> addresses;
  std::size_t ipIndex = 0;
};

}  // namespace Z_SDK::ServerNTPTimeClient
