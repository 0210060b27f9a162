/*
 * Turns a host name into IPv4 addresses and carries out one request and answer over UDP, as
 * blocking calls that still give way to a stop request. Both wait in slices of `kStopCheck` and
 * look at the stop token between them. System errors, time-outs and stops all leave as exceptions.
 */
#include "core/clock/udp.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <future>
#include <memory>
#include <system_error>
#include <thread>

namespace Z_SDK {
namespace {

/// How often a wait looks whether it should stop.
constexpr std::chrono::milliseconds kStopCheck{20};

void ThrowIfStopped(const std::stop_token& stop) {
  if (stop.stop_requested()) throw std::system_error(make_error_code(std::errc::operation_canceled));
}

template <class Result>
Result Checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

struct UdpSocket {
  // If `socket` fails, the exception leaves before the object exists, so the destructor does not
  // run on a bad descriptor.
  const int descriptor = Checked(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  ~UdpSocket() { close(descriptor); }
};

struct LookUp {
  int error = 0;
  std::vector<Ipv4Address> addresses;
};

LookUp LookUpHost(const std::string& host) {
  const addrinfo hints{.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM};
  addrinfo* found = nullptr;
  LookUp result{getaddrinfo(host.c_str(), nullptr, &hints, &found)};
  // Keeps the head of the list, because the loop moves `found` along to null.
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owner(found, freeaddrinfo);
  for (; found; found = found->ai_next) {
    result.addresses.push_back(reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr);
  }
  return result;
}

}  // namespace

std::vector<Ipv4Address> ResolveHost(const std::string& host, std::stop_token stop) {
  // A look-up cannot be interrupted, so it gets a thread that shares nothing and can be left behind.
  std::packaged_task<LookUp(const std::string&)> task(LookUpHost);
  // Unlike a future from `std::async`, this one does not wait in its destructor, so a stop can
  // leave while the look-up still runs.
  std::future<LookUp> answer = task.get_future();
  std::thread(std::move(task), host).detach();
  while (answer.wait_for(kStopCheck) != std::future_status::ready) ThrowIfStopped(stop);
  const LookUp result = answer.get();
  if (result.error != 0) throw std::runtime_error(gai_strerror(result.error));
  return result.addresses;
}

std::size_t ExchangeDatagram(Ipv4Address address, int port, std::span<std::uint8_t> packet,
                             std::chrono::milliseconds timeOut, std::stop_token stop) {
  const UdpSocket udp;
  const sockaddr_in peer{AF_INET, htons(static_cast<std::uint16_t>(port)), {address}};
  // Connecting a UDP socket sends nothing; it makes the kernel drop datagrams from other peers.
  Checked(connect(udp.descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof peer));
  Checked(send(udp.descriptor, packet.data(), packet.size(), 0));

  const auto deadline = std::chrono::steady_clock::now() + timeOut;
  pollfd readable{udp.descriptor, POLLIN};
  while (poll(&readable, 1, kStopCheck.count()) <= 0) {
    ThrowIfStopped(stop);
    // Looked at after an empty slice: a time-out of 50 ms ends with the third, after about 60 ms.
    if (std::chrono::steady_clock::now() >= deadline) {
      throw std::system_error(make_error_code(std::errc::timed_out));
    }
  }
  // Readiness can prove false, and then this throws instead of blocking beyond the deadline.
  return Checked(recv(udp.descriptor, packet.data(), packet.size(), MSG_DONTWAIT));
}

}  // namespace Z_SDK
