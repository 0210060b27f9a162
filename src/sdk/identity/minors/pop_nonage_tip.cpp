/*
 * Holds minors to the permitted play time. IfNeedOpen lets adults through and sends minors to the
 * clock test, which either opens the notice at once or asks the holiday calendar, whose answer may
 * come frames later. The run-local reference marks the open notice and keeps a second one from
 * being stacked on it. NonageChecker starts the same path again on each resume.
 */
#include "sdk/identity/minors/pop_nonage_tip.h"

#include "core/clock/calendar.h"
#include "core/platform/platform.h"
#include "core/singleton/persistent_component.h"
#include "core/tools/device_tools.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/reflect/declare.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/identity/bind_while_enabled.h"
#include "sdk/identity/minors/holiday_calendar.h"
#include "sdk/identity/resident_id.h"
#include "sdk/overlay/overlay.h"
#include "sdk/overlay/sdk_font.h"

namespace Z_SDK {

COMPONENT(Pop_NonageTip, AuthenticationPopBase) { FIELDS(Btn_Know, texts); }

namespace {

constexpr std::chrono::hours kPlayHour{20};

}  // namespace

Pop_NonageTip* Pop_NonageTip::instance() { return RunLocal<Ref<Pop_NonageTip>>(); }

void Pop_NonageTip::IfNeedOpen(Action closeAction) {
  // Created ahead of the early returns, so that later resumes are checked for adults and minors
  // alike.
  if (!NonageChecker::instance()) CreatePersistent<NonageChecker>("NonageChecker");
  // The closeAction passed to this call is dropped here; the open notice keeps its own.
  if (instance()) return;
  if (Authentication_Flow::isNonage()) return IsNotNonageTimeOpen(std::move(closeAction));
  // The verification's own pop-ups have closed by now; a form or list the player opened since stays.
  Authentication_Flow::HideRootIfEmpty();
  if (closeAction) closeAction();
}

void Pop_NonageTip::IsNotNonageTimeOpen(Action closeAction) {
  const std::int64_t now = Tools::GetServerTime();
  const DateTime dt = Tools::GetDateTime(now, true);
  // Only the hour is compared: 20:59 gives 20 and goes on to the calendar, while 21:00 gives 21
  // and opens the notice without a request.
  if (dt.TimeOfDay().hours() != kPlayHour) return Open(std::move(closeAction));

  HolidayAndNotRestDay::Get(now, [dt, closeAction](const std::optional<HolidayAndNotRestDay>& calendar) {
    if (instance()) return;  // a later test has stopped the player while this one waited
    // A calendar that could not be fetched counts as no play day, so a failed request stops a
    // minor rather than letting one in.
    if (!calendar || !calendar->IsPlayDay(dt)) return Open(closeAction);
    if (closeAction) closeAction();
  });
}

void Pop_NonageTip::Open(Action closeAction) {
  auto& notice = Authentication_Flow::OpenPopUp<Pop_NonageTip>();
  RunLocal<Ref<Pop_NonageTip>>() = notice;
  notice.OnOpen(std::move(closeAction));
}

int Pop_NonageTip::CalculateAge(const std::string& idNumber) {
  return ResidentId::IsWellFormed(idNumber) ? ResidentId::Age(idNumber) : 0;
}

void Pop_NonageTip::Start() {
  BindWhileEnabled(Btn_Know->onClick, this, &Pop_NonageTip::Quit);
  ShowAnim();
  WaitForSdkFont(*this, texts);
}

void Pop_NonageTip::Closed() {
  // Cleared before closeAction runs, so that an action which applies the rule again is not turned
  // away by this notice.
  RunLocal<Ref<Pop_NonageTip>>() = nullptr;
  Authentication_Flow::RemoveChild(&node());
  if (closeAction) closeAction();
}

void Pop_NonageTip::Quit() {
  Guarded([this] { Closed(); });
  // The toolbox's way out leads through the Android side.
  Platform::IsRuntimeAndroid() ? Tools::ExitGame() : App::Current().Quit();
}

NonageChecker* NonageChecker::instance() { return RunLocal<Ref<NonageChecker>>(); }

void NonageChecker::OnCreate() { RunLocal<Ref<NonageChecker>>() = this; }

void NonageChecker::OnApplicationPause(bool paused) {
  // Without a stored number the rule is skipped, because an empty number would count as age 0 and
  // bring up the notice before the player has identified themselves.
  if (!paused && !AuthData::GetIDNumber().empty()) Pop_NonageTip::IfNeedOpen(nullptr);
}

}  // namespace Z_SDK
