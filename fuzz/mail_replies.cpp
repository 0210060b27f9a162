// The mail server's replies, each line of the input one reply, from a server on loopback that speaks STARTTLS
// with a certificate the client trusts, or, when the input begins with "!", with one it does not. However it
// answers, the login goes only over TLS to the trusted certificate, and the mail fails or goes with a reason
// that holds no secret, and in time.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <thread>

#include "core/crypto/base64.h"
#include "core/text/conversions.h"
#include "fuzz/fuzz_run.h"
#include "sdk/feedback/smtp.h"

namespace {

constexpr std::string_view kUser = "game@example.com";
constexpr std::string_view kPassword = "examplemailcodes";

[[noreturn]] void Fail(std::string_view what) {
  std::cerr << what << "\n";
  std::abort();
}

/// The forms in which a login can carry the password: as it is, and Base64 as the PLAIN and LOGIN ways send
/// it.
bool HoldsPassword(std::string_view text) {
  static const std::string forms[] = {
      std::string(kPassword), Zelvik::Base64::Encode(kPassword),
      Zelvik::Base64::Encode(std::string(1, '\0').append(kUser).append(1, '\0').append(kPassword))};
  return std::ranges::any_of(forms, [&](const std::string& form) { return text.find(form) != text.npos; });
}

/// A key and a certificate for 127.0.0.1, and a TLS server context that presents them.
struct Identity {
  std::string certificate, key;
  std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context{nullptr, SSL_CTX_free};

  Identity(const TempFolder& folder, const std::string& name)
      : certificate(folder / (name + ".pem")), key(folder / (name + ".key")) {
    const std::string make =
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=loopback "
        "-addext subjectAltName=IP:127.0.0.1 -out '" +
        certificate + "' -keyout '" + key + "' 2>/dev/null";
    context.reset(SSL_CTX_new(TLS_server_method()));
    if (std::system(make.c_str()) != 0 || !context ||
        SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) != 1)
      Fail("Cannot make the server's certificate");
  }
};

/// Made once for the process: the certificate that the client is told to trust, and another.
struct Identities {
  // A client that hangs up must not end the process while the server writes to it through TLS.
  const bool quiet = std::signal(SIGPIPE, SIG_IGN) != SIG_ERR;
  TempFolder folder;
  Identity trusted{folder, "trusted"}, unknown{folder, "unknown"};
};
const Identities& TheIdentities() {
  static const Identities identities;
  return identities;
}

/// Gives the replies in turn, and after each last line of a reply waits a moment for the client's next
/// command; then hangs up. A reply of 220 to STARTTLS begins TLS. It watches what the client sends.
class Server {
 public:
  Server(std::string replies, SSL_CTX* tls, bool trusted)
      : replies_(std::move(replies)), tls_(tls), trusted_(trusted) {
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

  bool Send(const std::string& line) {
    const std::string bytes = line + "\r\n";
    if (ssl_) return SSL_write(ssl_.get(), bytes.data(), static_cast<int>(bytes.size())) > 0;
    return send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0;
  }

  /// False when the client hung up.
  bool Receive() {
    if (!(ssl_ && SSL_pending(ssl_.get()) > 0) && !Readable(client_, 20)) return true;
    char bytes[4096];
    const long count =
        ssl_ ? SSL_read(ssl_.get(), bytes, sizeof bytes) : recv(client_, bytes, sizeof bytes, 0);
    if (count <= 0) return false;
    received_.append(bytes, static_cast<std::size_t>(count));
    for (std::size_t end; (end = received_.find("\r\n")) != std::string::npos; received_.erase(0, end + 2)) {
      const std::string_view command = std::string_view(received_).substr(0, end);
      if (!ssl_ && (command.starts_with("AUTH") || HoldsPassword(command)))
        Fail("The client logs in without TLS");
      if (ssl_ && !trusted_ && (command.starts_with("AUTH") || HoldsPassword(command)))
        Fail("The client logs in to a certificate it does not trust");
      last_ = command;
    }
    if (!ssl_ && HoldsPassword(received_)) Fail("The client sends the password without TLS");
    return true;
  }

  /// After the reply that lets the client begin TLS.
  bool BeginTls() {
    ssl_.reset(SSL_new(tls_));
    received_.clear();
    return ssl_ && SSL_set_fd(ssl_.get(), client_) == 1 && SSL_accept(ssl_.get()) == 1;
  }

  void Serve() {
    if (!Readable(listener_, 5000)) return;
    client_ = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    const timeval patience{.tv_sec = 2, .tv_usec = 0};
    setsockopt(client_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(client_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    // Each line goes at once: held back for the acknowledgement of the one before, the lines of a reply
    // would come later than the moment the server waits for the command that answers them.
    const int now = 1;
    setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &now, sizeof now);
    int lines = 0;
    for (const std::string_view reply : Zelvik::SplitAt(replies_, '\n')) {
      const std::string line(reply);
      if (++lines > kMostLines || !Send(line)) break;
      const bool last = line.size() < 4 || line[3] != '-';
      if (!last) continue;
      if (!ssl_ && line.starts_with("220") && last_ == "STARTTLS") {
        if (!BeginTls()) break;
        continue;
      }
      if (!Receive()) break;
    }
    if (ssl_) SSL_shutdown(ssl_.get());
    ssl_.reset();
    ERR_clear_error();
    close(client_);
  }

  std::string replies_;
  SSL_CTX* tls_;
  bool trusted_;
  int listener_ = -1, port_ = 0, client_ = -1;
  std::unique_ptr<SSL, decltype(&SSL_free)> ssl_{nullptr, SSL_free};
  std::string received_, last_;
  std::jthread thread_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Identities& identities = TheIdentities();
  std::string replies = fuzz::Text(data, size);
  const bool trusted = !replies.starts_with('!');
  if (!trusted) replies.erase(0, 1);
  const fuzz::Run run;
  const Server server(std::move(replies), (trusted ? identities.trusted : identities.unknown).context.get(),
                      trusted);
  Z_SDK::EmailFormat mail;
  mail.From = kUser;
  mail.AuthorizationCode = kPassword;
  mail.SmtpClient = "127.0.0.1";
  mail.Port = std::to_string(server.port());
  mail.To = {"team@example.com"};
  mail.Subject = "Bug report";
  mail.Body = "It crashed.";
  try {
    Z_SDK::SubmitMail(mail, Z_SDK::Seconds(5), identities.trusted.certificate, {});
  } catch (const std::exception& error) {
    if (HoldsPassword(error.what())) Fail("The failure gives the password away");
  }
  return 0;
}
