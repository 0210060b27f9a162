/*
 * Answers real loopback requests with httplib. Each request is copied, recorded and given to the
 * handler under one mutex; the reply is then sent whole, padded to a declared length, or in chunks
 * without end. Silent and streamed replies watch the `closing` latch, so the destructor opens it
 * before it stops the server and joins the listener; otherwise a held request would keep the join
 * waiting.
 */
#include "support/test_server.h"

#include <fmt/core.h>
#include <httplib.h>

#include <latch>
#include <limits>
#include <mutex>
#include <thread>

#include "engine/assets/resources.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace {

/// Made afresh by each test program, so that no key is kept in the repository.
struct Credentials {
  // Declared first, because the two paths below are built from it.
  TempFolder folder;
  std::string certificate = folder / "certificate.pem";
  std::string key = folder / "key.pem";

  Credentials() {
    Shell(fmt::format(
        "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 -subj /CN=loopback "
        "-addext subjectAltName=IP:127.0.0.1 -out '{}' -keyout '{}'",
        certificate, key));
  }
};

const Credentials& TheCredentials() {
  // Made on the first call and kept until the program ends, so openssl runs once, and not at all
  // in a program that uses neither HTTPS nor the certificate.
  static const Credentials credentials;
  return credentials;
}

}  // namespace

struct TestServer::State {
  Scheme scheme;
  Handler handler;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::mutex mutex;
  std::vector<ServedRequest> requests;
  std::latch closing{1};
  std::thread listener;

  Reply Answer(const httplib::Request& request) {
    ServedRequest served{request.method,
                         request.path,
                         request.target,
                         {request.headers.begin(), request.headers.end()},
                         request.body};
    // Parts are kept by name, so of two with the same name the later one stays.
    for (const auto& [name, part] : request.files) served.parts[name] = part.content;
    const std::lock_guard lock(mutex);
    // Recorded before the handler runs, so the request is listed even if the handler throws. The
    // handler runs under this lock and must not call requests(), which takes the same mutex.
    requests.push_back(served);
    return handler(served);
  }

  void Serve(const httplib::Request& request, httplib::Response& response) {
    const Reply reply = Answer(request);
    // Status 0 holds this server thread until the server closes.
    if (reply.status == 0) return closing.wait();
    response.status = reply.status;
    response.headers.insert(reply.headers.begin(), reply.headers.end());
    if (reply.length == 0) {
      response.body = reply.body;
    } else if (reply.length == Reply::kEndless) {
      // The reply is captured by value because httplib calls the provider after Serve has
      // returned.
      response.set_chunked_content_provider("text/plain", [this, reply](std::size_t offset, auto& sink) {
        return Stream(reply, offset, std::numeric_limits<std::size_t>::max(), sink);
      });
    } else {
      response.set_content_provider(reply.length, "text/plain",
                                    [this, reply](std::size_t offset, std::size_t length, auto& sink) {
                                      return Stream(reply, offset, length, sink);
                                    });
    }
  }

  /// Writes at most `length` bytes of the body, from `offset` on, until the server closes.
  bool Stream(const Reply& reply, std::size_t offset, std::size_t length, httplib::DataSink& sink) {
    constexpr std::size_t kPiece = 64 << 10;
    constexpr std::size_t kNoEnd = std::numeric_limits<std::size_t>::max();
    const std::size_t size =
        reply.length == Reply::kEndless ? kNoEnd : static_cast<std::size_t>(reply.length);
    // With a length of 100, a body of 3 bytes and a tail of 4, offsets 0 to 2 come from the body,
    // 3 to 95 are spaces and 96 to 99 are the tail. An endless reply never reaches a tail.
    const std::size_t tail = size == kNoEnd ? kNoEnd : size - reply.tail.size();
    // False makes httplib drop the connection, so a long transfer ends when the server closes.
    if (closing.try_wait()) return false;
    std::string piece;
    // One call writes 64 KiB at most; httplib calls again with the next offset until the declared
    // length is sent.
    for (std::size_t at = offset; at < size && piece.size() < std::min(kPiece, length); ++at) {
      piece += at < reply.body.size() ? reply.body[at] : at >= tail ? reply.tail[at - tail] : ' ';
    }
    return sink.write(piece.data(), piece.size());
  }
};

TestServer::TestServer(Handler handler, Scheme scheme) : state_(new State{scheme, std::move(handler)}) {
  if (scheme == Scheme::Https) {
    state_->server = std::make_unique<httplib::SSLServer>(CertificateFile().c_str(), KeyFile().c_str());
  } else {
    state_->server = std::make_unique<httplib::Server>();
  }
  httplib::Server& server = *state_->server;
  // The bound pointer stays valid because the destructor joins the listener before `state_` goes.
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, state_.get());
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  // The library's default lets two servers share one port.
  server.set_socket_options([](socket_t) {});
  state_->port = server.bind_to_any_port("127.0.0.1");
  if (state_->port <= 0) throw std::runtime_error("no loopback port for the test server");
  state_->listener = std::thread([&server] { server.listen_after_bind(); });
  // Until then it could not be stopped.
  while (!server.is_running()) std::this_thread::yield();
}

TestServer::TestServer(std::vector<Reply> replies, Scheme scheme)
    : TestServer(
          [replies, next = std::size_t{0}](const ServedRequest&) mutable {
            // For replies {a, b} the requests get a, b, b and so on. The counter needs no lock of
            // its own, since handlers run under the state's mutex.
            return replies.at(std::min(next++, replies.size() - 1));
          },
          scheme) {}

TestServer::~TestServer() {
  state_->closing.count_down();
  state_->server->stop();
  state_->listener.join();
}

std::string TestServer::Host() const { return fmt::format("127.0.0.1:{}", state_->port); }

std::string TestServer::Url(const std::string& path) const {
  return (state_->scheme == Scheme::Https ? "https://" : "http://") + Host() + path;
}

std::vector<ServedRequest> TestServer::requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

std::string TestServer::CertificateFile() { return TheCredentials().certificate; }

std::string TestServer::KeyFile() { return TheCredentials().key; }

void TestServer::TrustCertificate() {
  // Doubled braces are fmt's way to write single ones, so the text is a JSON object with one
  // entry.
  engine::Resources::Override("Network", fmt::format(R"({{"extraCaFile": "{}"}})", CertificateFile()));
}
