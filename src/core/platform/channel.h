#pragma once

#include <string>

#include "core/namespaces.h"

namespace Zelvik {

/// The stores and platforms through which the game is distributed.
enum class ChannelID {
  None = 0,
  Oppo = 1,
  Vivo = 2,
  HuaWei = 3,
  Xiaomi = 4,
  TX = 5,
  UC = 6,
  MZ = 7,
  M4399 = 8,
  Samsung = 9,
  Baidu = 10,
  Nubia = 11,
  Qihoo360 = 12,
  YYH = 13,
  TapTap = 14,
  HYKB = 15,
  YLH = 16,
  M233 = 17,
  IOS_EN = 30,
  IOS_CN = 31,
  GooglePlay = 40,
  Infinix = 45,
  ZUD = 50,
  Bytedance_Ad = 51,
  Honor = 52,
  ByteMini = 60,
  WxMini = 61,
  QQMini = 62,
  VivoMini = 63,
  OppoMini = 64,
  HuaWeiMini = 56,  ///< out of line, but that is the number it is known by
  XiaoMiMini = 66,
  KuaiShouMini = 67,
  BiliBiliMini = 68,
  WhiteFreeMini = 69,
  HonorMini = 70,
  Other = 90,
  WhiteFree = 100,
  YueYu = 300,
};

/// The member's name, or the number of a value that is no member.
std::string NameOf(ChannelID channel);

}  // namespace Zelvik

// The channel of the running build. Main thread only.
namespace Z_SDK::Tools {

/// The channel that the build settings name; if they name no particular one, `GetChannel`. It is fixed by the
/// first answer, except that an empty name always gives `Other`.
ChannelID Channel();
inline int GetChannelID() { return static_cast<int>(Channel()); }
inline std::string ChannelName() { return NameOf(Channel()); }
inline std::string GetChannelStr() { return ChannelName(); }
void SetChannelID(int id);

/// The channel that the package name points to.
ChannelID GetChannel();
inline std::string GetZUDChannel() { return NameOf(GetChannel()); }

bool IsMiniGame();
/// One of the device makers' stores or their mini-game platforms.
bool IsHardCore();
bool IsGooglePlayOrIOS();
/// Google Play or the English iOS store.
bool IsOverseasStore();
bool IsShowLuckyBtn();

/// The system's language is Chinese, in either script.
bool IsChinese();

/// The developer flag. It is off unless a tool or a test sets it.
bool IsDev();
void SetDev(bool dev);

}  // namespace Z_SDK::Tools
