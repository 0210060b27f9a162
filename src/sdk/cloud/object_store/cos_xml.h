#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "core/namespaces.h"
#include "engine/net/http_message.h"
#include "sdk/cloud/object_store/credentials.h"

namespace Z_SDK {

struct CosXmlConfig {
  std::string region;
  std::string domain;    ///< the object store's public domain
  std::string endpoint;  ///< if not empty, the server that is asked in place of the bucket's own host
  bool isDebugLog = false;
};

/// An answer that is no error status.
struct CosResult {
  bool IsSuccessful() const { return httpCode >= 200 && httpCode <= 299; }

  int httpCode = 0;
  std::string httpMessage;
};

/// No whole answer came, or it could not be kept.
struct CosClientException {
  enum Code { InvalidArgument = 10000, IoError = 20002, NetworkError = 20003 };

  int errorCode = 0;
  std::string message;
};

/// An error status, with what its XML says.
struct CosServerException {
  int statusCode = 0;
  std::string errorCode, message;
};

/// The object store's XML interface over HTTPS, for one region. A request is made and signed on the main
/// thread; it runs on a thread of its own, and calls back from there.
class CosXml {
 public:
  using Outcome = std::variant<CosResult, CosClientException, CosServerException>;
  using Callback = std::function<void(const Outcome&)>;
  using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

  CosXml(CosXmlConfig config, std::shared_ptr<const CosCredential> provider)
      : config_(std::move(config)), provider_(std::move(provider)) {}

  void HeadObject(const std::string& bucket, const std::string& key, Callback done) const;
  /// The object goes into `file` as it comes, and takes its place only when whole. One of more than
  /// `maxBytes` fails at once.
  void GetObject(const std::string& bucket, const std::string& key, std::filesystem::path file,
                 std::int64_t maxBytes, Progress progress, Callback done) const;
  void PutObject(const std::string& bucket, const std::string& key, std::string bytes, Progress progress,
                 Callback done) const;

  /// The object's public address.
  std::string ObjectUrl(const std::string& bucket, const std::string& key) const;

  /// What an answer means, with the XML of an error status read. A download's body has gone to its file as it
  /// came.
  static Outcome Conclude(const HttpResponse& response);

 private:
  struct Request;

  std::string HostOf(const std::string& bucket) const;
  void Send(Request request, Callback done) const;

  CosXmlConfig config_;
  std::shared_ptr<const CosCredential> provider_;
};

}  // namespace Z_SDK
