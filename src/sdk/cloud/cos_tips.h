#pragma once

#include <string>

#include "core/singleton/singleton.h"
#include "sdk/overlay/zv_loading.h"

namespace Z_SDK {

/// The loading overlay, as the transfers use it.
class CosTips : public Singleton<CosTips> {
 public:
  void ShowLoading(const std::string& msg, bool show) {
    if (show) ZVLoading::Show(msg);
  }
  void HideLoading() { ZVLoading::Hide(); }
};

}  // namespace Z_SDK
