#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/http/http_ret.h"

namespace Z_SDK {

/// One query for the time that goes into a key request. Its requests keep it alive, so it is made with
/// `std::make_shared`.
class CosTime : public std::enable_shared_from_this<CosTime> {
 public:
  using Callback = std::function<void(int unixSeconds)>;

  /// Calls back once: with the first useful answer, or with 0 or less when there was none.
  void GetTime(std::string region, Callback callBackTime);

 private:
  using Parser = std::int64_t (*)(const std::string& body);

  void Ask();
  void Request(const std::string& url, Parser parse);
  void OnAnswer(const HttpRet& answer, Parser parse);
  void Deliver(int time);

  int reqCount = 0;  ///< answers outstanding
  Callback callBackTime;
  std::string m_region;
  double startTime = 0;
  int reTryCount = 2;
  bool isRunCallBack = false;
};

}  // namespace Z_SDK
