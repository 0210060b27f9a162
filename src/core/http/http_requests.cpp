/*
 * Creates and fills the concrete HTTP calls. Each factory makes a component on a new node and
 * passes its arguments to `Init`, which stores the shared settings through `InitBase` and, for the
 * kinds with a body, the body itself. Nothing is sent here: `HttpBase::Start` picks the stored
 * values up later.
 */
#include "core/http/http_requests.h"

namespace Zelvik {

HttpGet& HttpGet::Get(std::string url, HttpCallback callBack, OptionalHeaders headers, int retry,
                      int timeOut) {
  auto& request = CreateRequestObject<HttpGet>("HttpGet");
  // Must happen before `Start` runs, which would otherwise meet an empty url and no callback.
  request.Init(std::move(url), std::move(headers), std::move(callBack), retry, timeOut);
  // The component goes when its node is destroyed, at the report or on `CancleReq`, so a plain
  // reference must not be kept beyond that.
  return request;
}

void HttpGet::Init(std::string url, OptionalHeaders headers, HttpCallback callBack, int retry, int timeOut) {
  InitBase(std::move(url), std::move(headers), std::move(callBack), retry, timeOut);
}

HttpHead& HttpHead::Head(std::string url, HttpCallback callBack, OptionalHeaders headers, int retry,
                         int timeOut) {
  auto& request = CreateRequestObject<HttpHead>("HttpHead");
  request.Init(std::move(url), std::move(headers), std::move(callBack), retry, timeOut);
  return request;
}

void HttpHead::Init(std::string url, OptionalHeaders headers, HttpCallback callBack, int retry, int timeOut) {
  InitBase(std::move(url), std::move(headers), std::move(callBack), retry, timeOut);
}

HttpPost_ByteData& HttpPost_ByteData::Post(std::string url, std::string postData, HttpCallback callBack,
                                           OptionalHeaders headers, int retry, int timeOut) {
  auto& request = CreateRequestObject<HttpPost_ByteData>("HttpPost_ByteData");
  // `Init` wants headers, callback and body in that order, while the factory takes the body first.
  request.Init(std::move(url), std::move(headers), std::move(callBack), std::move(postData), retry, timeOut);
  return request;
}

void HttpPost_ByteData::Init(std::string url, OptionalHeaders headers, HttpCallback callBack,
                             std::string postData, int retry, int timeOut) {
  InitBase(std::move(url), std::move(headers), std::move(callBack), retry, timeOut);
  // Kept as a member because each attempt copies it into its own message.
  this->postData = std::move(postData);
}

HttpPost_Form& HttpPost_Form::Post(std::string url, WebForm postData, HttpCallback callBack,
                                   OptionalHeaders headers, int retry, int timeOut) {
  auto& request = CreateRequestObject<HttpPost_Form>("HttpPost_Form");
  request.Init(std::move(url), std::move(headers), std::move(callBack), std::move(postData), retry, timeOut);
  return request;
}

void HttpPost_Form::Init(std::string url, OptionalHeaders headers, HttpCallback callBack, WebForm postData,
                         int retry, int timeOut) {
  InitBase(std::move(url), std::move(headers), std::move(callBack), retry, timeOut);
  this->postData = std::move(postData);
}

// Called once per attempt and leaves the form unchanged, so a retry starts from the same fields as
// the first try.
HttpRequest HttpPost_Form::BuildRequest() const {
  HttpRequest request{.method = "POST"};
  postData.WriteTo(request);
  return request;
}

HttpPut_ByteData& HttpPut_ByteData::Put(std::string url, std::string bodyData, HttpCallback callBack,
                                        OptionalHeaders headers, int retry, int timeOut) {
  auto& request = CreateRequestObject<HttpPut_ByteData>("HttpPut_ByteData");
  // Here `Init` takes the body before the headers, unlike in the two POST kinds.
  request.Init(std::move(url), std::move(bodyData), std::move(headers), std::move(callBack), retry, timeOut);
  return request;
}

void HttpPut_ByteData::Init(std::string url, std::string bodyData, OptionalHeaders headers,
                            HttpCallback callBack, int retry, int timeOut) {
  InitBase(std::move(url), std::move(headers), std::move(callBack), retry, timeOut);
  this->bodyData = std::move(bodyData);
}

}  // namespace Zelvik
