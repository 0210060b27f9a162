#pragma once

#include "core/http/http_base.h"
#include "engine/net/web_form.h"

// Every operation starts one call and returns before anything is sent. Time-outs are in seconds; `retry` is
// the number of attempts.

/// Unless told otherwise: one attempt, 10 s.
namespace Zelvik::HttpClient {

void Get(std::string url, HttpCallback callBack, OptionalHeaders headers = {});
void Get(std::string url, int timeout, HttpCallback callBack, OptionalHeaders headers = {});
void Post(std::string url, std::string postData, HttpCallback callBack, OptionalHeaders headers, int retry,
          int timeOut);
void Post(std::string url, WebForm form, HttpCallback callBack, OptionalHeaders headers = {});
void Put(std::string url, std::string bodyData, HttpCallback callBack, OptionalHeaders headers = {});
void Head(std::string url, HttpCallback callBack, OptionalHeaders headers = {});

}  // namespace Zelvik::HttpClient

/// The same calls for those who want to cancel them.
namespace Zelvik::HttpTools {

Ref<HttpBase> Get(std::string url, HttpCallback callBack, OptionalHeaders headers, int retry, int timeOut);
Ref<HttpBase> Post(std::string url, std::string postData, HttpCallback callBack, OptionalHeaders headers,
                   int retry, int timeOut);
Ref<HttpBase> Post(std::string url, WebForm postData, HttpCallback callBack, OptionalHeaders headers,
                   int retry, int timeOut);
Ref<HttpBase> Put(std::string url, std::string bodyData, HttpCallback callBack, OptionalHeaders headers,
                  int retry, int timeOut);
Ref<HttpBase> Head(std::string url, HttpCallback callBack, OptionalHeaders headers, int retry, int timeOut);
/// See `AsyncHttp_Post`.
void PostNetHttp(std::string url, std::string postData, HttpCallback callBack, OptionalHeaders headers,
                 std::string host, int retry, int timeOut);

}  // namespace Zelvik::HttpTools
