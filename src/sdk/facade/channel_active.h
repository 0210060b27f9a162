#pragma once

#include "core/namespaces.h"
#include "engine/scene/component.h"

namespace Z_SDK {

/// Hides its node, except on the channels that the template ticks.
class ChannelActive : public Component {
 public:
  bool Oppo = false, Vivo = false, HuaWei = false, Xiaomi = false, M4399 = false;
  bool TapTap = false, HYKB = false, IOS_EN = false, IOS_CN = false, GooglePlay = false;
  // Templates may tick these too, but on their channels the node is always hidden.
  bool HRX = false, TX = false, UC = false, MZ = false, Samsung = false;
  bool Baidu = false, Nubia = false, Qihoo360 = false, YYH = false, YLH = false;

  void OnCreate() override;

 private:
  bool IsTickedForThisChannel() const;
};

}  // namespace Z_SDK
