/*
 * Looks for a network in `Init` and, if there is none, again from `FixedUpdate` until one is
 * found. The first success clears `isTimer`, which ends the looking.
 */
#include "game/boot/start_talking_data.h"

#include "engine/app/app.h"
#include "engine/base/log.h"

namespace Brisel1 {
namespace {

constexpr double kInterval = 3;

}  // namespace

void StartTalkingData::Init() {
  LogInfo("统计初始化   ");
  HaveNetWork();
  if (IsHaveNetWork) return;
  attackTimer = kInterval;
  isTimer = true;
}

void StartTalkingData::FixedUpdate() {
  // Zero means a look is due: one made at 10 s sets 13, and the first step after that looks again.
  if (attackTimer < Time::Now()) attackTimer = 0;
  if (attackTimer != 0 || !isTimer) return;
  HaveNetWork();
  attackTimer = Time::Now() + kInterval;
}

void StartTalkingData::HaveNetWork() {
  IsHaveNetWork = App::Current().host().IsNetworkReachable();
  CheckNetWorkStartTalkingData();
}

void StartTalkingData::CheckNetWorkStartTalkingData() {
  if (!IsHaveNetWork || IsStartTalking) return;
  isTimer = false;
  IsStartTalking = true;
}

}  // namespace Brisel1
