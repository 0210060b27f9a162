#pragma once

#include <cstdint>
#include <string>

#include "core/namespaces.h"
#include "engine/time/routine.h"

/// The SDK's clock. It starts on the device's time and no longer depends on it once two time sources agree.
/// `Tools::GetNowTimeStamp` reads it.
namespace Z_SDK::GetServerTime {

/// The preference that holds `UTC_Offset`.
inline const std::string kUtcOffsetKey = "utcOffset";

/// The start-up hook.
void OnBeforeSceneLoadRuntimeMethod();
/// Starts the clock, once, without waiting for any source.
void DataStandardTime();

/// The clock's base: the Unix second at which the application was launched; 0 until the clock is started.
/// Serves any thread, as does the flag: whoever sees the flag set sees the trusted base.
std::int64_t NTPServerTime();
void SetNTPServerTime(std::int64_t base);
bool IsGetServerTime();
void SetIsGetServerTime(bool known);
void SetServerTimeOk();

/// The player's zone in seconds, always whole hours.
int UTC_Offset();
void SetUTC_Offset(int seconds);

bool HaveNetWork();
/// The device's own clock, to the nearest second.
std::int64_t LocalTime();

/// Asks all sources as soon as the network is reachable.
void StartCoroutineHttpTime();
Routine IEGetHttpTime(const Object& owner);
void GetHttpTime();
void GetNtpTime();

/// From any thread: accepts this as the trusted now, unless one was accepted before.
void SetGetTime(std::int64_t serverTime);

}  // namespace Z_SDK::GetServerTime

namespace Z_SDK::ServerTimeUtil {

/// From any thread: records a source's first answer, and accepts it when that of another source is close.
void AddTime(const std::string& timeUrl, std::int64_t l_time);

}  // namespace Z_SDK::ServerTimeUtil
