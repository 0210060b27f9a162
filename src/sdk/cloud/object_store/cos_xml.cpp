/*
 * Turns object requests into signed HTTPS calls on worker threads and hands each outcome to a
 * callback. HeadObject, GetObject and PutObject only fill a Request; Send adds the URL, the
 * headers and, for a download, the body handler before the worker starts. After the fetch,
 * Concluded sorts the response into one of the three Outcome types. A Download, shared by the body
 * handler and the worker, gathers the bytes in a draft, which takes the file's place only after a
 * 2xx answer.
 */
#include "sdk/cloud/object_store/cos_xml.h"

#include <fmt/core.h>

#include <optional>

#include <pugixml.hpp>

#include "core/threads/workers.h"
#include "core/zip/draft_file.h"
#include "engine/base/log.h"
#include "engine/net/http_transport.h"
#include "engine/net/web_form.h"
#include "engine/storage/data_folder.h"

namespace Z_SDK {
namespace {

constexpr Seconds kTimeOut = 120s;

// Escapes byte by byte, so that the slashes in a key stay separators: "a/b" gives "/a/b", and an
// empty key gives "/".
std::string UrlPath(const std::string& key) {
  std::string path = "/";
  for (const char c : key) path += c == '/' ? "/" : UrlEscape({&c, 1});
  return path;
}

/// The answer to a HEAD, or one from a proxy, has no XML.
CosServerException ServerError(const HttpResponse& response) {
  pugi::xml_document document;
  // Without XML, pugixml's null nodes give an empty code, and the message falls back to
  // response.error.
  document.load_buffer(response.body.data(), response.body.size());
  const pugi::xml_node error = document.child("Error");
  return {response.status, error.child_value("Code"),
          error.child("Message").text().as_string(response.error.c_str())};
}

/// Where a download goes as it comes. Nothing is written before the object's first bytes.
class Download {
 public:
  explicit Download(std::filesystem::path file) : file_(std::move(file)) {}

  // Runs as the body handler during the fetch. An exception ends here as false, and its text waits
  // in failure_ for Kept.
  bool Write(std::string_view bytes) {
    try {
      Draft().Write(bytes.data(), bytes.size());
      return true;
    } catch (const std::exception& error) {
      failure_ = error.what();
      return false;
    }
  }
  /// Once the object is whole.
  void Commit() { Draft().Commit(); }
  /// Removes the draft, unless it was committed.
  void Close() { draft_.reset(); }
  const std::string& failure() const { return failure_; }

 private:
  DraftFile& Draft() {
    // Made at first use, by Write or by Commit, so that an object without bytes still ends as an
    // empty file.
    if (!draft_) {
      engine::MakeFolders(file_.parent_path());
      draft_.emplace(file_, "download");
    }
    return *draft_;
  }

  std::filesystem::path file_;
  std::optional<DraftFile> draft_;
  std::string failure_;
};

/// What the answer means, with a whole download put in its place.
CosXml::Outcome Kept(const HttpResponse& response, Download& download) {
  // Comes first, so that a failed write ends as IoError whatever the response says.
  if (!download.failure().empty()) return CosClientException{CosClientException::IoError, download.failure()};
  CosXml::Outcome outcome = CosXml::Conclude(response);
  const auto* result = std::get_if<CosResult>(&outcome);
  try {
    if (result && result->IsSuccessful()) download.Commit();
  } catch (const std::exception& error) {
    return CosClientException{CosClientException::IoError, error.what()};
  }
  return outcome;
}

/// With a download in its place or gone, so that whoever is told may look at its folder at once.
CosXml::Outcome Concluded(const HttpResponse& response, Download* download) {
  if (!download) return CosXml::Conclude(response);
  CosXml::Outcome outcome = Kept(response, *download);
  // The request's body handler owns the download too, so without this an uncommitted draft would
  // outlast the callback.
  download->Close();
  return outcome;
}

}  // namespace

CosXml::Outcome CosXml::Conclude(const HttpResponse& response) {
  // Tested before ok(), so that an error status keeps its code and XML and does not end as
  // NetworkError.
  if (response.result == HttpResult::ProtocolError) return ServerError(response);
  if (!response.ok()) return CosClientException{CosClientException::NetworkError, response.error};
  return CosResult{response.status, fmt::format("HTTP status {}", response.status)};
}

struct CosXml::Request {
  std::string bucket, key;
  HttpRequest http;
  std::filesystem::path file;  ///< for the body of a 2xx answer; empty for none
};

void CosXml::HeadObject(const std::string& bucket, const std::string& key, Callback done) const {
  Send({bucket, key, {.method = "HEAD"}}, std::move(done));
}

void CosXml::GetObject(const std::string& bucket, const std::string& key, std::filesystem::path file,
                       std::int64_t maxBytes, Progress progress, Callback done) const {
  Send({bucket,
        key,
        {.method = "GET", .onProgress = std::move(progress), .maxAnswerBytes = maxBytes},
        std::move(file)},
       std::move(done));
}

void CosXml::PutObject(const std::string& bucket, const std::string& key, std::string bytes,
                       Progress progress, Callback done) const {
  Send({bucket, key, {.method = "PUT", .body = std::move(bytes), .onProgress = std::move(progress)}},
       std::move(done));
}

std::string CosXml::ObjectUrl(const std::string& bucket, const std::string& key) const {
  return "https://" + HostOf(bucket) + UrlPath(key);
}

std::string CosXml::HostOf(const std::string& bucket) const {
  return fmt::format("{}.cos.{}.{}", bucket, config_.region, config_.domain);
}

void CosXml::Send(Request request, Callback done) const {
  if (request.bucket.empty() || config_.domain.empty()) {
    // Even this failure is told from a worker, not from inside the caller's own call.
    return Workers::Start([done = std::move(done)](std::stop_token) {
      done(CosClientException{CosClientException::InvalidArgument, "The bucket or the domain is not set"});
    });
  }

  // The bucket's own host is signed and sent as "Host" even when the URL goes to config_.endpoint.
  const std::string host = HostOf(request.bucket);
  HttpRequest& http = request.http;
  CosCredential::SignedHeaders signedHeaders{{"host", host}};
  if (http.method == "PUT") signedHeaders["content-length"] = std::to_string(http.body.size());
  http.url = "https://" + (config_.endpoint.empty() ? host : config_.endpoint) + UrlPath(request.key);
  http.timeOut = kTimeOut;
  http.service = "object store";
  std::shared_ptr<Download> download;
  if (!request.file.empty()) {
    download = std::make_shared<Download>(request.file);
    http.onBody = [download](std::string_view bytes) { return download->Write(bytes); };
  }
  // Sign takes the key unescaped, while the URL above carries it escaped.
  http.headers = {{"Host", host},
                  {"Authorization", provider_->Sign(http.method, "/" + request.key, signedHeaders)},
                  {"x-cos-security-token", provider_->token}};

  // The worker owns all it uses and captures no this, so it needs neither the CosXml nor the
  // provider once started.
  Workers::Start([request = std::move(request), download = std::move(download), done = std::move(done),
                  transport = HttpTransport(), isDebugLog = config_.isDebugLog](std::stop_token stop) {
    const HttpResponse response = transport.Fetch(request.http, stop);
    // A stopped request calls nobody back and commits nothing; its draft goes with the last owner
    // of the download.
    if (stop.stop_requested()) return;
    if (isDebugLog) LogInfo(fmt::format("{} {}: {}", request.http.method, request.http.url, response.status));
    done(Concluded(response, download.get()));
  });
}

}  // namespace Z_SDK
