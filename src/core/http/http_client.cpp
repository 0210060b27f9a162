/*
 * Offers short entry points over the kinds of request: each passes its arguments to a new
 * component, which does the work later. `HttpClient` gives nothing back and fills in one attempt
 * and the default time-out where its signature lacks them. `HttpTools` takes both from the caller
 * and, except for `PostNetHttp`, returns a handle to the call.
 */
#include "core/http/http_client.h"

#include "core/http/async_http_post.h"
#include "core/http/http_requests.h"

namespace Zelvik::HttpClient {

// With one attempt even a 503 is reported without a retry, though `reTryCount` still comes out as
// 1.
constexpr int kOneAttempt = 1;
constexpr int kTimeOut = HttpBase::kDefaultTimeOut;

void Get(std::string url, HttpCallback callBack, OptionalHeaders headers) {
  Get(std::move(url), kTimeOut, std::move(callBack), std::move(headers));
}

// An `int` as the second argument selects this overload; the other `Get` passes the default
// through it.
void Get(std::string url, int timeout, HttpCallback callBack, OptionalHeaders headers) {
  HttpGet::Get(std::move(url), std::move(callBack), std::move(headers), kOneAttempt, timeout);
}

// `timeOut` spans all attempts together, so with `retry` 3 the pauses of 2 s and 4 s come out of
// it too.
void Post(std::string url, std::string postData, HttpCallback callBack, OptionalHeaders headers, int retry,
          int timeOut) {
  HttpPost_ByteData::Post(std::move(url), std::move(postData), std::move(callBack), std::move(headers), retry,
                          timeOut);
}

// The second argument tells the two kinds of POST apart: a `std::string` goes out as the raw body,
// while a `WebForm` writes itself into the request.
void Post(std::string url, WebForm form, HttpCallback callBack, OptionalHeaders headers) {
  HttpPost_Form::Post(std::move(url), std::move(form), std::move(callBack), std::move(headers), kOneAttempt,
                      kTimeOut);
}

void Put(std::string url, std::string bodyData, HttpCallback callBack, OptionalHeaders headers) {
  HttpPut_ByteData::Put(std::move(url), std::move(bodyData), std::move(callBack), std::move(headers),
                        kOneAttempt, kTimeOut);
}

void Head(std::string url, HttpCallback callBack, OptionalHeaders headers) {
  HttpHead::Head(std::move(url), std::move(callBack), std::move(headers), kOneAttempt, kTimeOut);
}

}  // namespace Zelvik::HttpClient

namespace Zelvik::HttpTools {

// The handle comes back before the call's first frame, in time for settings such as
// `waitsInRealTime`.
Ref<HttpBase> Get(std::string url, HttpCallback callBack, OptionalHeaders headers, int retry, int timeOut) {
  return HttpGet::Get(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
}

Ref<HttpBase> Post(std::string url, std::string postData, HttpCallback callBack, OptionalHeaders headers,
                   int retry, int timeOut) {
  return HttpPost_ByteData::Post(std::move(url), std::move(postData), std::move(callBack), std::move(headers),
                                 retry, timeOut);
}

Ref<HttpBase> Post(std::string url, WebForm postData, HttpCallback callBack, OptionalHeaders headers,
                   int retry, int timeOut) {
  return HttpPost_Form::Post(std::move(url), std::move(postData), std::move(callBack), std::move(headers),
                             retry, timeOut);
}

Ref<HttpBase> Put(std::string url, std::string bodyData, HttpCallback callBack, OptionalHeaders headers,
                  int retry, int timeOut) {
  return HttpPut_ByteData::Put(std::move(url), std::move(bodyData), std::move(callBack), std::move(headers),
                               retry, timeOut);
}

Ref<HttpBase> Head(std::string url, HttpCallback callBack, OptionalHeaders headers, int retry, int timeOut) {
  return HttpHead::Head(std::move(url), std::move(callBack), std::move(headers), retry, timeOut);
}

// `Init` takes the headers before the callback, the reverse of this signature. With no handle
// returned, the caller cannot cancel through the result.
void PostNetHttp(std::string url, std::string postData, HttpCallback callBack, OptionalHeaders headers,
                 std::string host, int retry, int timeOut) {
  CreateRequestObject<AsyncHttp_Post>("AsyncHttp_Post")
      .Init(std::move(url), std::move(postData), std::move(headers), std::move(callBack), std::move(host),
            retry, timeOut);
}

}  // namespace Zelvik::HttpTools
