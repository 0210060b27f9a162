/*
 * Asks SNTP servers for the time, with one worker for each server. A worker first resolves the
 * host, repeating this until it succeeds, then sends requests to the addresses in turn until one
 * answers. The answer's transmit time goes to TimeWorkers as Unix seconds. Each loop and each
 * pause ends early when a stop is requested, and the loops also end once another source has
 * settled the time.
 */
#include "core/clock/ntp_time_client.h"

#include <algorithm>
#include <array>
#include <bit>
#include <condition_variable>
#include <cstring>

#include "core/clock/get_server_time.h"
#include "core/clock/time_settings.h"
#include "core/clock/time_workers.h"
#include "core/collections/collection_helpers.h"
#include "core/log/log.h"
#include "core/platform/channel.h"
#include "core/threads/workers.h"

namespace Z_SDK::ServerNTPTimeClient {
namespace {

using Packet = std::array<std::uint8_t, 48>;

constexpr std::uint8_t kClientRequest = 0x1B;  // no leap second, version 3, mode 3
// Each field is four bytes long, so the fraction ends exactly at the packet's 48th byte.
constexpr std::size_t kTransmitSeconds = 40, kTransmitFraction = 44;
// These are 25567 days of 86400 s: 70 years with 17 leap days.
constexpr std::chrono::seconds kFrom1900To1970{2'208'988'800};
constexpr auto kReceiveTimeOut = 4000ms, kSameAddressPause = 1000ms, kNextAddressPause = 100ms;

std::int64_t BigEndianAt(std::span<const std::uint8_t> packet, std::size_t offset) {
  std::uint32_t word = 0;
  // Copying the bytes avoids reading a word through a pointer that may not be aligned for it.
  std::memcpy(&word, &packet[offset], sizeof word);
  return std::endian::native == std::endian::big ? word : RequestNtp::swapEndian(word);
}

}  // namespace

std::int64_t TransmitTime(std::span<const std::uint8_t> answer) {
  // Guards the two reads below, which do not check the packet's length.
  if (answer.size() < Packet().size()) throw std::runtime_error("the answer is too short");
  // The fraction counts 2^-32 s, so 0xC0000000 becomes 750 ms. With 3908988800 as the seconds, the
  // result is 1700000000.75, rounded to 1700000001. The products fit easily in 64 bits.
  const std::chrono::milliseconds since1900(BigEndianAt(answer, kTransmitSeconds) * 1000 +
                                            (BigEndianAt(answer, kTransmitFraction) * 1000 >> 32));
  return round<std::chrono::seconds>(since1900 - kFrom1900To1970).count();
}

void GetTimeAsync() {
  const TimeSettings& settings = TimeSettings::Get();
  std::vector<std::string> hosts = Tools::IsChinese() ? settings.ntpUrl_cn : settings.ntpUrl_en;
  SceneExtensions::RandomSortList(hosts);
  TimeWorkers::Launch(std::move(hosts), RequestNtp::AsyncStart);
}

void RequestNtp::AsyncStart(const std::string& url) {
  // The port is read here, before the worker starts, because the settings are to be loaded on the
  // main thread.
  Workers::Start([url, port = TimeSettings::Get().ntpPort](std::stop_token stop) {
    TimeWorkers::NameThisThread("NTP_" + std::to_string(std::hash<std::string>()(url)));
    RequestNtp(url, port, std::move(stop)).RequestTime();
  });
}

RequestNtp::RequestNtp(std::string host, int port, std::stop_token stop)
    : ntpUrl(std::move(host)), port_(port), stop_(std::move(stop)) {}

void RequestNtp::RequestTime() {
  while (IsWanted()) {
    try {
      addresses = ResolveHost(ntpUrl, stop_);
      // GetNetworkTime handles failed exchanges itself, so they do not lead back to resolving the
      // host.
      return GetNetworkTime();
    } catch (const std::exception& error) {
      BackOff("GetHostAddresses", error, kSameAddressPause);
    }
  }
}

void RequestNtp::GetNetworkTime() {
  while (IsWanted() && !addresses.empty()) {
    try {
      return TimeWorkers::Report("NTPServer", ntpUrl, Exchange());
    } catch (const std::exception& error) {
      // Moves on to the next address and wraps round: of three, 0, 1, 2 and 0 again. A sole
      // address gets the longer pause, as it is asked again at once.
      ipIndex = (ipIndex + 1) % addresses.size();
      BackOff("GetNetworkTime", error, addresses.size() == 1 ? kSameAddressPause : kNextAddressPause);
    }
  }
}

std::int64_t RequestNtp::Exchange() const {
  // The remaining bytes are zero. The answer arrives in the same buffer.
  Packet packet{kClientRequest};
  const std::size_t received = ExchangeDatagram(addresses[ipIndex], port_, packet, kReceiveTimeOut, stop_);
  // Only the bytes received are passed on, so a short answer throws instead of being read with
  // leftovers of the request.
  return TransmitTime(std::span(packet).first(std::min(received, packet.size())));
}

bool RequestNtp::IsWanted() const { return !stop_.stop_requested() && !GetServerTime::IsGetServerTime(); }

void RequestNtp::BackOff(const std::string& step, const std::exception& error,
                         std::chrono::milliseconds pause) const {
  if (!IsWanted()) return;
  Log::i("NTPTimeClient [" + ntpUrl + "] " + step, error.what());
  std::mutex mutex;
  std::unique_lock lock(mutex);
  // Nobody notifies this local condition and its predicate stays false, so the wait ends after the
  // pause or as soon as a stop is requested.
  std::condition_variable_any().wait_for(lock, stop_, pause, [] { return false; });
}

}  // namespace Z_SDK::ServerNTPTimeClient
