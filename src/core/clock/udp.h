#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

// Blocking IPv4 for worker threads. A failure throws a `std::exception`, and so does `stop`, promptly.
namespace Z_SDK {

/// In network byte order.
using Ipv4Address = std::uint32_t;

std::vector<Ipv4Address> ResolveHost(const std::string& host, std::stop_token stop);

/// Sends `packet` from a fresh socket and reads that peer's answer into it. Gives the answer's length.
std::size_t ExchangeDatagram(Ipv4Address address, int port, std::span<std::uint8_t> packet,
                             std::chrono::milliseconds timeOut, std::stop_token stop);

}  // namespace Z_SDK
