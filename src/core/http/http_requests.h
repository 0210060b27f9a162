/*
 * Declares one class per kind of HTTP call, differing in the method and body that `BuildRequest`
 * returns. `HttpBase` does the rest: it calls `BuildRequest` for each attempt, adds url, headers
 * and limits, and reports. Bodies are public members read at that moment, so a change between
 * attempts reaches the next one.
 */
#pragma once

#include "core/http/http_base.h"
#include "engine/net/web_form.h"

// The kinds of call. Each has a factory that starts one, and `Init` for a component that exists already.
namespace Zelvik {

class HttpGet : public HttpBase {
 public:
  static HttpGet& Get(std::string url, HttpCallback callBack, OptionalHeaders headers, int retry,
                      int timeOut);
  void Init(std::string url, OptionalHeaders headers, HttpCallback callBack, int retry, int timeOut);

 private:
  // Leaves the method at the default of `HttpRequest`; the other kinds name theirs.
  HttpRequest BuildRequest() const override { return {}; }
};

// By the HTTP standard a HEAD answer has no body, so a caller learns from the status and
// `webRequest`, not from `text`.
class HttpHead : public HttpBase {
 public:
  static HttpHead& Head(std::string url, HttpCallback callBack, OptionalHeaders headers, int retry,
                        int timeOut);
  void Init(std::string url, OptionalHeaders headers, HttpCallback callBack, int retry, int timeOut);

 private:
  HttpRequest BuildRequest() const override { return {.method = "HEAD"}; }
};

// A retry posts the same bytes again. After a 504 the server may already have acted on the first
// try, so pass `retry` 1 where a repeat does harm.
class HttpPost_ByteData : public HttpBase {
 public:
  std::string postData;

  static HttpPost_ByteData& Post(std::string url, std::string postData, HttpCallback callBack,
                                 OptionalHeaders headers, int retry, int timeOut);
  void Init(std::string url, OptionalHeaders headers, HttpCallback callBack, std::string postData, int retry,
            int timeOut);

 private:
  HttpRequest BuildRequest() const override { return {.method = "POST", .body = postData}; }
};

class HttpPost_Form : public HttpBase {
 public:
  WebForm postData;

  static HttpPost_Form& Post(std::string url, WebForm postData, HttpCallback callBack,
                             OptionalHeaders headers, int retry, int timeOut);
  void Init(std::string url, OptionalHeaders headers, HttpCallback callBack, WebForm postData, int retry,
            int timeOut);

 private:
  HttpRequest BuildRequest() const override;
};

class HttpPut_ByteData : public HttpBase {
 public:
  std::string bodyData;

  static HttpPut_ByteData& Put(std::string url, std::string bodyData, HttpCallback callBack,
                               OptionalHeaders headers, int retry, int timeOut);
  void Init(std::string url, std::string bodyData, OptionalHeaders headers, HttpCallback callBack, int retry,
            int timeOut);

 private:
  // Copies the body, as a later attempt needs it again.
  HttpRequest BuildRequest() const override { return {.method = "PUT", .body = bodyData}; }
};

}  // namespace Zelvik
