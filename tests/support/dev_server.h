#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"
#include "support/process.h"

/// The publisher's services on loopback (docs/devserver.md), for as long as this object lives.
class DevServer {
 public:
  /// `services`: modules of tools/devserver/services. `options`: JSON that is laid over the example options.
  explicit DevServer(const std::vector<std::string>& services, const std::string& options = "{}");
  /// After a failed test, shows what the server wrote.
  ~DevServer();

  /// The settings that point the game at these services and trust the certificate, with `more` laid over
  /// them.
  std::string Settings(const std::string& more = "{}") const;
  /// Replaces the options that were given before, from the next request on.
  void Configure(const std::string& options);
  /// From now on its ports refuse connections.
  void Stop() { process_.reset(); }

  // "127.0.0.1:PORT", for HTTPS and for HTTP.
  std::string Host() const { return Read("hosts.json").at("https"); }
  std::string PlainHost() const { return Read("hosts.json").at("http"); }
  /// Where the services keep their files.
  const std::filesystem::path& folder() const { return folder_.path(); }

  /// The requests so far whose path begins so: "method", "path", "status" and the service's notes.
  std::vector<engine::Json> Requests(const std::string& pathPrefix = "/") const;

 private:
  engine::Json Read(const std::string& file) const;

  TempFolder folder_;
  std::optional<Process> process_;
};
