/*
 * Answers what the build was made for and what it runs on. The runtime questions go to the host
 * device of the running application, while the channel and the debug answer come from the SDK
 * tools and the build settings. The other answers live in one `Flags` record, which the setters
 * write and the getters read back, so a getter gives the initial value until its setter has run.
 */
#include "core/platform/platform.h"

#include "core/platform/build_setting.h"
#include "core/platform/channel.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"

namespace Zelvik {

ENUM(PlatformEnum, ZUD, IOS_cn, IOS_GP, Tanv_cn, Other);

namespace {

struct Flags {
  std::optional<bool> isDebug;
  bool isTanvOverseas = false;
  bool isZud = false;
  PlatformEnum platform = PlatformEnum::ZUD;
};

// False when no application is running: `IsRunning` is asked first, so `Current` is not reached
// then.
bool RunsOn(RuntimePlatform platform) {
  return App::IsRunning() && App::Current().host().device().platform == platform;
}

}  // namespace

namespace Platform {

bool IsGooglePlay() { return Z_SDK::Tools::Channel() == ChannelID::GooglePlay; }

bool IsRuntimeAndroid() { return RunsOn(RuntimePlatform::Android); }

bool IsRuntimeIOS() { return RunsOn(RuntimePlatform::IPhone); }

bool IsRuntimeEditor() { return RunsOn(RuntimePlatform::Editor); }

bool IsDebug() {
  std::optional<bool>& isDebug = RunLocal<Flags>().isDebug;
  // The test is whether an answer exists, not what it is, so a stored false is kept too.
  if (!isDebug) isDebug = BuildSetting::IsDB() || Z_SDK::Tools::IsDev();
  return *isDebug;
}

bool IsTanv_overseas() { return RunLocal<Flags>().isTanvOverseas; }

void SetIsTanv_overseas(bool value) { RunLocal<Flags>().isTanvOverseas = value; }

bool IsZud() { return RunLocal<Flags>().isZud; }

void SetIsZud(bool value) { RunLocal<Flags>().isZud = value; }

Zelvik::PlatformEnum PlatformEnum() { return RunLocal<Flags>().platform; }

void SetPlatformEnum(Zelvik::PlatformEnum value) {
  LogInfo("===设置PlatformEnum:" + EnumName(value));
  RunLocal<Flags>().platform = value;
}

}  // namespace Platform
}  // namespace Zelvik
