/*
 * Drives the start-up gate as a routine that polls shared state once a frame. Init stores the
 * callback and starts IFlow, which waits for the privacy agreement, then for the settings, and
 * last opens the real-name step. OnPrivacyAgreed links the two sides: it raises the flag IFlow
 * waits on and starts the rest of the game. When our own verification is off, Init runs the
 * callback directly and no routine starts.
 */
#include "sdk/identity/authentication_flow.h"

#include "core/log/log.h"
#include "core/platform/channel.h"
#include "core/platform/platform.h"
#include "core/tools/device_tools.h"
#include "engine/assets/resources.h"
#include "sdk/identity/auth_data.h"
#include "sdk/identity/minors/pop_nonage_tip.h"
#include "sdk/identity/notices/pop_age_tip.h"
#include "sdk/identity/notices/pop_permissions_request.h"
#include "sdk/identity/real_name/pop_authentication.h"
#include "sdk/identity/resident_id.h"
#include "sdk/identity/tap_tap.h"
#include "sdk/overlay/overlay.h"

namespace Z_SDK::Authentication_Flow {
namespace {

// Compared with <= on whole seconds: a wait begun at second 3 goes on while the clock shows 13 and
// ends at 14, so it lasts between ten and eleven seconds.
constexpr int kSettingsWaitSeconds = 10;

struct Flow {
  Action privacyAgreementCB;
  bool privacyAgreement = false;
  bool isReqAuthenticationOk = false;
  bool isUseSelf = false;
};

bool IsTapTapChannel() {
  return Tools::Channel() == ChannelID::TapTap || Tools::Channel() == ChannelID::IOS_CN;
}

int WholeSecondsSinceLaunch() { return static_cast<int>(Time::RealNow()); }

void OnPrivacyAgreed() {
  Flow& flow = RunLocal<Flow>();
  flow.privacyAgreement = true;
  try {
    if (flow.privacyAgreementCB) flow.privacyAgreementCB();
  } catch (const std::exception& error) {
    Log::w(error.what());  // a faulty start-up is no way around the verification
  }
}

}  // namespace

void Init(Action endCall) {
  // Must be stored before IFlow starts, since the agreement may already be settled and the
  // callback then runs from inside ShowPrivacyPop.
  RunLocal<Flow>().privacyAgreementCB = endCall;
  if (IsEn()) {
    if (endCall) endCall();
    return;
  }
  if (Platform::IsRuntimeAndroid()) AuthData::SaveAgreement("1");
  CreateRootTransform();
  if (IsTapTapChannel()) {
    TapTap::Instance().TapTapInit(AntiAddictionAsset::getTapTapClientID());
  } else {
    CheckGetUser();
  }
  // The root is handed over as the routine's owner, so it has to be created first.
  IFlow(*root());
}

Routine IFlow(const Object&) {
  // Cleared before the call below, which may raise the flag before it returns. Clearing it
  // afterwards would leave the loop waiting for good.
  RunLocal<Flow>().privacyAgreement = false;
  ShowPrivacyPop(OnPrivacyAgreed);
  do co_await NextFrame{};
  while (!RunLocal<Flow>().privacyAgreement);

  const int startTime = WholeSecondsSinceLaunch();
  do co_await NextFrame{};
  while (!isReqAuthenticationOk() && WholeSecondsSinceLaunch() - startTime <= kSettingsWaitSeconds);

  // No end action is needed: the rest of the start-up already ran when the privacy agreement was
  // settled.
  ShowAuthenticationPop(nullptr, true);
}

void ShowPrivacyPop(Action endCall, bool) {
  // On Android the agreement is the platform's business, and an editor stands in for Android.
  const bool settledByPlatform = Platform::IsRuntimeAndroid() || Platform::IsRuntimeEditor();
  if (!IsEn() && !settledByPlatform && !AuthData::IsAgreement()) {
    Pop_PermissionsRequest::Open(std::move(endCall));
    return;
  }
  if (settledByPlatform) AuthData::SaveAgreement("1");
  if (endCall) endCall();
}

void ShowAuthenticationPop(Action endCall, bool showQuickService) {
  const auto end = [endCall] {
    if (endCall) endCall();
  };
  if (IsEn()) return end();
  // A verified minor does not leave here, but goes on to the checks below, which include the
  // play-time rule.
  if (isAuth() && !isNonage()) {
    Log::i("==如果已经实名过, 并且是成年,则直接跳过");
    return end();
  }
  if (!isUseSelf() && isTapTapInstalled()) {
    Log::i("==不是强制使用自家实名认证, 并且安装了TapTap");
    return TapTap::Instance().TapTapAnti(end);
  }
  const auto letIn = [end] {
    end();
    DestroyRoot();
  };
  // The steps are chained: the real-name form, then the minors' rule, then letIn, which runs the
  // caller's action before it takes the root down.
  Pop_Authentication::IfNeedOpen([letIn] { Pop_NonageTip::IfNeedOpen(letIn); }, showQuickService);
}

bool IsEn() {
  if (AuthData::IsUseAuthUser()) return false;
  AuthData::SaveAuthentication();
  return true;
}

bool isAuth() {
  switch (Tools::Channel()) {
    case ChannelID::GooglePlay:
    case ChannelID::ZUD:
    case ChannelID::WhiteFree:
    case ChannelID::Infinix: return true;
    default: return AuthData::IsAuthenticationSuc();
  }
}

bool isNonage() { return Pop_NonageTip::CalculateAge(AuthData::GetIDNumber()) < ResidentId::kAdultAge; }

// On the two store channels this holds without looking for the app; elsewhere the app must be
// installed and its SDK initialised.
bool isTapTapInstalled() {
  return IsTapTapChannel() || (Tools::isAppInstalled("com.taptap") && TapTap::Instance().isInit);
}

void CheckGetUser() { isTapTapInstalled(); }

// Gives a reference into the shared Flow, so callers set the value through it and IFlow sees the
// change on its next frame.
bool& isReqAuthenticationOk() { return RunLocal<Flow>().isReqAuthenticationOk; }

bool& isUseSelf() { return RunLocal<Flow>().isUseSelf; }

bool HasAgeTip() { return Resources::LoadTemplate("Prefab/Pop_AgeTip") != nullptr; }

void OpenAgeTip(const std::string& text) { Pop_AgeTip::Open(text); }

}  // namespace Z_SDK::Authentication_Flow
