#pragma once

#include <stop_token>
#include <string>

#include "engine/net/http_message.h"

namespace engine {

/// Blocking HTTP for worker threads; the main thread uses `WebRequest`. Certificates are always verified.
/// Make it on the main thread, where it reads the record "Network", and hand a copy to the worker.
class HttpTransport {
 public:
  HttpTransport();

  /// One exchange, redirects included. Every failure is in the response; `stop` ends it promptly.
  HttpResponse Fetch(const HttpRequest& request, std::stop_token stop = {}) const;

  /// A PEM file of authorities to trust beside the system's; empty for none.
  const std::string& extraCaFile() const { return extraCaFile_; }

 private:
  std::string extraCaFile_;
};

}  // namespace engine
