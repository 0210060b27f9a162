#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_message.h"

struct ServedRequest {
  std::string method;
  std::string path;    ///< decoded, without the query
  std::string target;  ///< as it was sent, with the query
  engine::HttpHeaders headers;
  std::string body;                          ///< empty for a multipart form ...
  std::map<std::string, std::string> parts;  ///< ... whose contents are here, by name

  std::string Header(std::string_view name) const { return engine::FindHeader(headers, name); }
};

struct Reply {
  static constexpr std::int64_t kEndless = -1;

  int status = 200;
  std::string body;
  engine::HttpHeaders headers;
  /// When not 0, the body is this long, or without end: `body`, then spaces, then `tail`. It is made as it is
  /// sent, under the length it declares, or in chunks when it is endless.
  std::int64_t length = 0;
  std::string tail;

  /// No answer for as long as the server lives.
  static Reply Silence() { return {.status = 0}; }
  /// `head` and `tail` held apart by spaces.
  static Reply Padded(std::string head, std::int64_t length, std::string tail = {}) {
    return {.body = std::move(head), .length = length, .tail = std::move(tail)};
  }
  static Reply Endless(std::string head) { return {.body = std::move(head), .length = kEndless}; }
};

/// A real HTTP or HTTPS server on a free loopback port, which remembers what it was asked.
class TestServer {
 public:
  enum class Scheme { Http, Https };
  /// Called on the server's threads, for one request at a time.
  using Handler = std::function<Reply(const ServedRequest&)>;

  explicit TestServer(Handler handler, Scheme scheme = Scheme::Http);
  /// Gives these replies in turn, and the last one from then on.
  explicit TestServer(std::vector<Reply> replies, Scheme scheme = Scheme::Http);
  ~TestServer();

  /// "127.0.0.1:PORT"
  std::string Host() const;
  std::string Url(const std::string& path = {}) const;
  std::vector<ServedRequest> requests() const;

  /// The PEM files of the self-signed certificate for 127.0.0.1 that every HTTPS server shows, and of its
  /// key.
  static std::string CertificateFile();
  static std::string KeyFile();
  /// Makes the running application trust that certificate, until it is restarted.
  static void TrustCertificate();

 private:
  struct State;
  std::unique_ptr<State> state_;
};
