/*
 * Shows or hides a node by matching the running channel against the ticks set on it.
 */
#include "sdk/facade/channel_active.h"

#include "core/platform/channel.h"
#include "engine/reflect/declare.h"

namespace Z_SDK {

COMPONENT(ChannelActive, Component) {
  FIELDS(Oppo, Vivo, HuaWei, Xiaomi, M4399, TapTap, HYKB, IOS_EN, IOS_CN, GooglePlay);
  FIELDS(HRX, TX, UC, MZ, Samsung, Baidu, Nubia, Qihoo360, YYH, YLH);
}

// Decided at creation; ticking a box later does not change the node by itself.
void ChannelActive::OnCreate() { SetActive(IsTickedForThisChannel()); }

bool ChannelActive::IsTickedForThisChannel() const {
  switch (Tools::Channel()) {
    case ChannelID::Oppo: return Oppo;
    case ChannelID::Vivo: return Vivo;
    case ChannelID::HuaWei: return HuaWei;
    case ChannelID::Xiaomi: return Xiaomi;
    case ChannelID::M4399: return M4399;
    case ChannelID::TapTap: return TapTap;
    case ChannelID::HYKB: return HYKB;
    case ChannelID::IOS_EN: return IOS_EN;
    case ChannelID::IOS_CN: return IOS_CN;
    case ChannelID::GooglePlay: return GooglePlay;
    // A new channel needs a field, an entry in the list above and a case here, or its nodes stay
    // hidden.
    default: return false;
  }
}

}  // namespace Z_SDK
