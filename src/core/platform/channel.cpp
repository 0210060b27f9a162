/*
 * Works out which store or platform the build belongs to and answers yes-or-no questions from
 * that. Channel tries the name in the build settings first and turns to GetChannel, which matches
 * the package name against a rule table, when that name is nothing particular. The result stays in
 * the run-local State, where SetChannelID can replace it. The store questions go through Channel,
 * so the first of them may be what fixes the answer.
 */
#include "core/platform/channel.h"

#include <algorithm>
#include <utility>

#include "core/platform/android_java_class_mgr.h"
#include "core/platform/build_setting.h"
#include "core/text/conversions.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"

namespace Zelvik {

ENUM(ChannelID, None, Oppo, Vivo, HuaWei, Xiaomi, TX, UC, MZ, M4399, Samsung, Baidu, Nubia, Qihoo360, YYH,
     TapTap, HYKB, YLH, M233, IOS_EN, IOS_CN, GooglePlay, Infinix, ZUD, Bytedance_Ad, Honor, ByteMini, WxMini,
     QQMini, VivoMini, OppoMini, HuaWeiMini, XiaoMiMini, KuaiShouMini, BiliBiliMini, WhiteFreeMini, HonorMini,
     Other, WhiteFree, YueYu);

std::string NameOf(ChannelID channel) {
  const std::string name = EnumName(channel);
  // A value without an enumerator has no name, so 65 comes out as "65".
  return name.empty() ? std::to_string(static_cast<int>(channel)) : name;
}

}  // namespace Zelvik

namespace Z_SDK::Tools {
namespace {

using enum ChannelID;

struct State {
  // None doubles as "not determined yet".
  ChannelID channelID = None;
  bool dev = false;
};

struct PackageRule {
  std::string_view mark;  ///< one that begins with a point may stand anywhere; any other is the whole name
  ChannelID channel;
};

// The first match decides.
constexpr PackageRule kPackageRules[] = {
    {".nearme.gamecenter", Oppo},
    {".vivo", Vivo},
    {".huawei", HuaWei},
    {".mi", Xiaomi},
    {".tx", TX},
    {".uc", UC},
    {".mz", MZ},
    {".m4399", M4399},
    {".m3839", HYKB},
    {".samsung", Samsung},
    {".baidu", Baidu},
    {".nubia", Nubia},
    {".qihoo", Qihoo360},
    {".yyh", YYH},
    {".ylh", YLH},
    {".meta", M233},
    {".honor", Honor},
    {"taptap", TapTap},
    {".aibei", TapTap},
    {".tt", TapTap},
    {".quick", TapTap},
    {"&ios&", IOS_CN},
    {"googleplay", GooglePlay},
    {".ggplay", GooglePlay},
    {".gg10", GooglePlay},
    {".gpglobal", GooglePlay},
};

ChannelID ParseChannel(const std::string& text) {
  if (const auto member = ParseEnum<ChannelID>(text)) return *member;
  const std::int64_t number = SceneExtensions::ToLong(text, 0);
  // The range check comes before the cast, so a number too big for int gives None instead of a
  // cut-off value. 40 gives GooglePlay.
  return std::in_range<int>(number) ? static_cast<ChannelID>(number) : None;
}

bool IsOneOf(std::initializer_list<ChannelID> channels) {
  // An empty list counts zero, so IsShowLuckyBtn is false on every channel.
  return std::ranges::count(channels, Channel()) > 0;
}

}  // namespace

ChannelID Channel() {
  ChannelID& channelID = RunLocal<State>().channelID;
  if (channelID != None) return channelID;
  const std::string name = BuildSetting::ChannelName();
  // Returned without being stored, so a name that appears after BuildSetting::ReLoad can still
  // decide.
  if (name.empty()) return Other;
  const ChannelID named = ParseChannel(name);
  // Stored through the reference into State. Even Other is kept here, so the package is not looked
  // up again.
  channelID = named == None || named == Other ? GetChannel() : named;
  return channelID;
}

void SetChannelID(int id) {
  // An id of 0 stores None, which makes the next Channel call work the answer out afresh.
  RunLocal<State>().channelID = static_cast<ChannelID>(id);
  LogInfo("-------Set渠道ID:" + std::to_string(id));
}

ChannelID GetChannel() {
  const ChannelID known = RunLocal<State>().channelID;
  // Only these two are taken from State. With any other stored channel the package name is matched
  // again, so the result can differ from Channel.
  if (known == GooglePlay || known == TapTap) return known;
  const std::string package = ToLower(AndroidJavaClassMgr::Instance().GetPackageName());
  for (const auto& [mark, channel] : kPackageRules) {
    // The package is in lower case by now, as the marks are. ".vivo" matches in the middle of a
    // name, while "taptap" must be all of it.
    if (mark.starts_with('.') ? package.find(mark) != std::string::npos : package == mark) return channel;
  }
  return Other;
}

bool IsMiniGame() { return IsOneOf({ByteMini, WxMini, VivoMini, QQMini, OppoMini, HuaWeiMini}); }

bool IsHardCore() {
  return IsOneOf({Honor, Oppo, Vivo, HuaWei, Xiaomi, ByteMini, WxMini, VivoMini, QQMini, HuaWeiMini, ZUD});
}

bool IsGooglePlayOrIOS() { return IsOneOf({IOS_EN, IOS_CN, GooglePlay}); }

bool IsShowLuckyBtn() { return IsOneOf({/* no channel has the button */}); }

bool IsOverseasStore() { return IsOneOf({IOS_EN, GooglePlay}); }

bool IsChinese() { return App::Current().host().device().language.starts_with("zh"); }

bool IsDev() { return RunLocal<State>().dev; }

void SetDev(bool dev) { RunLocal<State>().dev = dev; }

}  // namespace Z_SDK::Tools
