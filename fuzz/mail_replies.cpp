// The mail server's replies, each line of the input one reply, from a server on loopback. However it answers,
// the mail fails or goes with a reason that holds no secret, and in time.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <thread>

#include "core/text/conversions.h"
#include "fuzz/fuzz_run.h"
#include "sdk/feedback/smtp.h"

namespace {

constexpr std::string_view kPassword = "examplemailcodes";

/// Gives the replies in turn, and after each last line of a reply waits a moment for the client's next
/// command; then hangs up.
class Server {
 public:
  explicit Server(std::string replies) : replies_(std::move(replies)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      throw std::runtime_error("Cannot listen on loopback");
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this] { Serve(); });
  }
  ~Server() {
    thread_.join();
    close(listener_);
  }

  int port() const { return port_; }

 private:
  static constexpr int kMostLines = 32;

  static bool Readable(int socket, int milliseconds) {
    pollfd wait{socket, POLLIN, 0};
    return poll(&wait, 1, milliseconds) == 1;
  }

  void Serve() {
    if (!Readable(listener_, 5000)) return;
    const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    int lines = 0;
    for (const std::string_view reply : Zelvik::SplitAt(replies_, '\n')) {
      const std::string line(reply);
      if (++lines > kMostLines || send(client, (line + "\r\n").data(), line.size() + 2, MSG_NOSIGNAL) < 0)
        break;
      char command[4096];
      const bool last = line.size() < 4 || line[3] != '-';
      if (last && Readable(client, 20) && recv(client, command, sizeof command, 0) <= 0) break;
    }
    close(client);
  }

  std::string replies_;
  int listener_ = -1, port_ = 0;
  std::jthread thread_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzz::Run run;
  const Server server(fuzz::Text(data, size));
  Z_SDK::EmailFormat mail;
  mail.From = "game@example.com";
  mail.AuthorizationCode = kPassword;
  mail.SmtpClient = "127.0.0.1";
  mail.Port = std::to_string(server.port());
  mail.To = {"team@example.com"};
  mail.Subject = "Bug report";
  mail.Body = "It crashed.";
  try {
    Z_SDK::SubmitMail(mail, Z_SDK::Seconds(5), {}, {});
  } catch (const std::exception& error) {
    if (std::string_view(error.what()).find(kPassword) != std::string_view::npos) {
      std::cerr << "The failure gives the password away\n";
      std::abort();
    }
  }
  return 0;
}
