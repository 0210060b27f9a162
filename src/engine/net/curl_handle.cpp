#include "engine/net/curl_handle.h"

#include <algorithm>

namespace engine {

CurlHandle::CurlHandle(Seconds timeOut, const std::string& extraCaFile) {
  Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(0.f, timeOut.count()) * 1000));
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a slow name look-up
  // The system's folder of authorities stays in use.
  if (!extraCaFile.empty()) Set(CURLOPT_CAINFO, extraCaFile.c_str());
}

CURLcode CurlHandle::Transfer(const std::stop_token& stop, const Action& afterStep) {
  // Only a multi handle can be woken from another thread.
  const auto finish = [this](CURLM* multi) {
    curl_multi_remove_handle(multi, get());
    curl_multi_cleanup(multi);
  };
  const std::unique_ptr<CURLM, decltype(finish)> multi(curl_multi_init(), finish);
  curl_multi_add_handle(multi.get(), get());

  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  while (!stop.stop_requested()) {
    int count = 0;
    if (curl_multi_perform(multi.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
    if (afterStep) afterStep();
    if (const CURLMsg* done = curl_multi_info_read(multi.get(), &count)) return done->data.result;
    curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
  }
  return CURLE_ABORTED_BY_CALLBACK;
}

}  // namespace engine
