#pragma once

#include <curl/curl.h>

#include <memory>
#include <stop_token>
#include <string>

#include "engine/base/action.h"
#include "engine/time/time.h"

// What the HTTP and mail transports share. Only their sources include this.
namespace engine {

/// Lines for an option that takes a list. It must outlive the transfer.
class CurlList {
 public:
  void Add(const std::string& line) { list_.reset(curl_slist_append(list_.release(), line.c_str())); }
  curl_slist* get() const { return list_.get(); }

 private:
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> list_{nullptr, curl_slist_free_all};
};

/// One transfer, whose peer's certificate is verified.
class CurlHandle {
 public:
  /// `timeOut`: real time for all of it, zero for no limit. `extraCaFile`: see `HttpTransport`.
  CurlHandle(Seconds timeOut, const std::string& extraCaFile);

  CURL* get() const { return easy_.get(); }
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(get(), option, value);
  }

  /// Blocks until it is over; `stop` ends it promptly. `afterStep` may be empty.
  CURLcode Transfer(const std::stop_token& stop, const Action& afterStep = {});

 private:
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace engine
