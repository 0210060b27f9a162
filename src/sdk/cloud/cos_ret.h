#pragma once

#include <functional>
#include <string>

namespace Z_SDK {

/// The result of a cloud operation. Ask `IsSuc` of the reference that a callback is given: a failure may be a
/// `CosHeadRet` whose code is 0.
class CosRet {
 public:
  CosRet() = default;
  CosRet(int code, std::string msg) : code(code), msg(std::move(msg)) {}
  virtual ~CosRet() = default;

  virtual bool IsSuc() const { return code == 0; }

  int code = 0;  ///< -1, an HTTP status or a `CosClientException::Code`
  std::string msg;
  std::string putFullUrl;  ///< after an upload, the object's address
};

/// Whether an object exists.
class CosHeadRet : public CosRet {
 public:
  enum class HeadRetType { HasData, NoData, Error };
  static constexpr int kNotFound = 404;

  CosHeadRet() = default;
  CosHeadRet(int statusCode, int errorCode, std::string msg)
      : CosRet(statusCode == kNotFound ? 0 : -1, std::move(msg)),
        statusCode(statusCode),
        errorCode(errorCode),
        _type(statusCode == kNotFound ? HeadRetType::NoData : HeadRetType::Error) {}

  HeadRetType Type() const { return _type; }
  bool IsSuc() const override { return code == 0 && _type == HeadRetType::HasData; }

  int statusCode = 0;  ///< the object store's HTTP status; 0 when there was none
  int errorCode = 0;

 private:
  HeadRetType _type = HeadRetType::HasData;
};

// Both run at most once, on the main thread, and may be empty.
using CosCallback = std::function<void(const CosRet&)>;
using CosHeadCallback = std::function<void(const CosHeadRet&)>;

}  // namespace Z_SDK
