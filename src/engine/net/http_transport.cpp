#include "engine/net/http_transport.h"

#include <fmt/core.h>
#include <strings.h>

#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/net/curl_handle.h"
#include "engine/reflect/declare.h"

namespace engine {
namespace {

struct NetworkSettings {
  std::string extraCaFile;
};

constexpr const char* kSchemes = "http,https";
constexpr const char* kEncryptedScheme = "https";
constexpr long kMaxRedirects = 32;

/// Such a text would end its line early and smuggle in a header of its own.
bool BreaksLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// libcurl would guess the missing scheme, or take the path for the missing host: an address that was put
/// together from an empty setting must lead nowhere.
bool NamesSchemeAndHost(std::string_view url) {
  const std::size_t mark = url.find("://");
  return mark != std::string_view::npos && url.find('/') > mark && !url.substr(mark).starts_with(":///");
}

bool IsWellFormed(const HttpRequest& request) {
  for (const auto& [name, value] : request.headers) {
    if (BreaksLine(name) || BreaksLine(value)) return false;
  }
  return NamesSchemeAndHost(request.url) && !BreaksLine(request.method) && !BreaksLine(request.url);
}

bool IsEncrypted(const std::string& url) { return strncasecmp(url.c_str(), "https:", 6) == 0; }

std::string_view ErrorText(CURLcode code) {
  switch (code) {
    case CURLE_COULDNT_CONNECT: return HttpErrorText::kCannotConnect;
    case CURLE_COULDNT_RESOLVE_HOST: return HttpErrorText::kCannotResolveHost;
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpErrorText::kCannotResolveProxy;
    case CURLE_SSL_CONNECT_ERROR: return HttpErrorText::kSslConnection;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE: return HttpErrorText::kSslCertificate;
    case CURLE_OPERATION_TIMEDOUT: return HttpErrorText::kTimeOut;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL: return HttpErrorText::kMalformed;
    case CURLE_ABORTED_BY_CALLBACK: return HttpErrorText::kAborted;
    default: return curl_easy_strerror(code);
  }
}

class Exchange : CurlHandle {
 public:
  Exchange(const HttpRequest& request, const std::string& extraCaFile)
      : CurlHandle(request.timeOut, extraCaFile), request_(request) {
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, kSchemes);
    // What went out encrypted, an identity or a key, must not go on in the clear.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, IsEncrypted(request.url) ? kEncryptedScheme : kSchemes);
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    Set(CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(CURLOPT_HEADERDATA, this);
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &CheckUnseen);
    Set(CURLOPT_XFERINFODATA, this);
    Set(CURLOPT_NOPROGRESS, 0L);
    SetMethod();
    SetHeaders();
  }

  HttpResponse Run(const std::stop_token& stop) {
    const CURLcode code = Transfer(stop, [this] { ReportProgress(); });
    if (tooLarge_) {
      LogWarning(
          fmt::format("Answer dropped, past the {} bytes allowed: {}", request_.maxAnswerBytes, Service()));
      return {.result = HttpResult::DataProcessingError, .error = std::string(HttpErrorText::kTooLarge)};
    }
    if (refused_) return {.error = std::string(HttpErrorText::kAborted)};
    if (code != CURLE_OK && code != CURLE_BAD_CONTENT_ENCODING) {
      return {.error = std::string(ErrorText(code))};
    }

    const long status = Status();
    HttpResponse response{HttpResult::Success, static_cast<int>(status), {}, Headers(), std::move(body_)};
    if (code != CURLE_OK) {
      response.result = HttpResult::DataProcessingError;
      response.error = ErrorText(code);
    } else if (status >= 400) {
      response.result = HttpResult::ProtocolError;
      response.error = fmt::format("HTTP status {}", status);
    }
    return response;
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self) noexcept {
    auto& exchange = *static_cast<Exchange*>(self);
    if (!exchange.Admit(count)) return 0;
    exchange.handed_ += count;
    try {
      if (exchange.request_.onBody && exchange.Status() / 100 == 2) {
        exchange.refused_ = !exchange.request_.onBody({bytes, count});
        return exchange.refused_ ? 0 : count;
      }
      exchange.body_.append(bytes, count);
      return count;
    } catch (const std::exception&) {
      return 0;
    }
  }

  /// Each line of the headers of each answer, redirects and interim answers included.
  static std::size_t ReceiveHeader(char* line, std::size_t, std::size_t count, void* self) noexcept {
    auto& exchange = *static_cast<Exchange*>(self);
    if (!exchange.Admit(count)) return 0;
    if (std::string_view(line, count).starts_with("HTTP/")) exchange.handed_ = 0;  // another answer begins
    const bool ends = std::string_view(line, count).find_first_not_of("\r\n") == std::string_view::npos;
    return ends && !exchange.HasRoomFor(exchange.DeclaredLength()) ? 0 : count;
  }

  /// The body of a redirect that is followed is read but never handed on, and counts all the same.
  static int CheckUnseen(void* self, curl_off_t, curl_off_t read, curl_off_t, curl_off_t) noexcept {
    auto& exchange = *static_cast<Exchange*>(self);
    return exchange.HasRoomFor(read - exchange.handed_) ? 0 : 1;
  }

  /// Counts bytes against the bound, which every byte of the answer shares.
  bool Admit(curl_off_t count) {
    if (!HasRoomFor(count)) return false;
    received_ += count;
    return true;
  }

  bool HasRoomFor(curl_off_t count) {
    if (count > request_.maxAnswerBytes - received_) tooLarge_ = true;
    return !tooLarge_;
  }

  /// What the headers just ended say the body holds: 0 while unknown, and for a HEAD, which has no body.
  curl_off_t DeclaredLength() const {
    curl_off_t length = 0;
    if (request_.method != "HEAD") curl_easy_getinfo(get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return std::max<curl_off_t>(length, 0);
  }

  long Status() const {
    long status = 0;
    curl_easy_getinfo(get(), CURLINFO_RESPONSE_CODE, &status);
    return status;
  }

  std::string Service() const {
    return request_.service.empty() ? request_.url.substr(0, request_.url.find('?')) : request_.service;
  }

  void SetMethod() {
    if (request_.method == "GET") return;
    if (request_.method == "HEAD") return Set(CURLOPT_NOBODY, 1L);
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
    Set(CURLOPT_POSTFIELDS, request_.body.data());
    if (request_.method == "POST") return;
    Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    Set(CURLOPT_POSTREDIR, long{CURL_REDIR_POST_ALL});  // or a redirected PUT would store an empty body
  }

  void SetHeaders() {
    const HttpHeaders& headers = request_.headers;
    // To libcurl "Name;" is an empty header, and "Name:" drops one that it would add on its own.
    for (const auto& [name, value] : headers) headers_.Add(value.empty() ? name + ";" : name + ": " + value);
    for (const std::string automatic : {"Content-Type", "Expect"}) {
      if (FindHeader(headers, automatic).empty()) headers_.Add(automatic + ":");
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void ReportProgress() {
    if (!request_.onProgress) return;
    const bool uploads = !request_.body.empty();
    curl_off_t done = 0, total = 0;
    curl_easy_getinfo(get(), uploads ? CURLINFO_SIZE_UPLOAD_T : CURLINFO_SIZE_DOWNLOAD_T, &done);
    curl_easy_getinfo(get(), uploads ? CURLINFO_CONTENT_LENGTH_UPLOAD_T : CURLINFO_CONTENT_LENGTH_DOWNLOAD_T,
                      &total);
    if (std::exchange(reported_, done) != done) request_.onProgress(done, std::max<curl_off_t>(total, 0));
  }

  /// Of the last response, after any redirects.
  HttpHeaders Headers() const {
    HttpHeaders headers;
    curl_header* header = nullptr;
    while ((header = curl_easy_nextheader(get(), CURLH_HEADER, -1, header))) {
      headers.emplace_back(header->name, header->value);
    }
    return headers;
  }

  const HttpRequest& request_;
  curl_off_t reported_ = 0;
  curl_off_t received_ = 0;
  curl_off_t handed_ = 0;  ///< of the body of the answer being read
  bool tooLarge_ = false;
  bool refused_ = false;  ///< by `onBody`
  std::string body_;
  CurlList headers_;
};

}  // namespace

RECORD(NetworkSettings) { FIELDS(extraCaFile); }

HttpTransport::HttpTransport() {
  [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  Resources::ReadRecord("Network", [&](const Json& record) {
    NetworkSettings settings;
    ReadValue(TypeOf<NetworkSettings>(), &settings, record, {.ignoreCase = true});
    extraCaFile_ = std::move(settings.extraCaFile);
  });
}

HttpResponse HttpTransport::Fetch(const HttpRequest& request, std::stop_token stop) const {
  if (!IsWellFormed(request)) return {.error = std::string(HttpErrorText::kMalformed)};
  return Exchange(request, extraCaFile_).Run(stop);
}

}  // namespace engine
