/*
 * Puts together the steps that surround the first scene: one list of functions for before it, its
 * name, and one list for after it. Nothing on the lists runs here, as each entry is a function and
 * not a call.
 */
#include "host/start_up.h"

#include "core/clock/get_server_time.h"
#include "core/threads/main_thread_dispatcher.h"
#include "host/adverts/house_network.h"
#include "host/native/native_classes.h"
#include "host/settings_check.h"
#include "sdk/ads/max/max_ad_sdk.h"
#include "sdk/ads/native_call_back.h"
#include "sdk/cloud/interrupted_restore.h"
#include "sdk/devpanel/develope_manager.h"
#include "sdk/facade/zsdk.h"
#include "sdk/feedback/email_feedback.h"
#include "sdk/identity/real_name/authentication_asset.h"
#include "sdk/identity/sign_in/facebook_auth_adapter.h"
#include "sdk/identity/sign_in/google_login.h"
#include "sdk/identity/sign_in/pgs.h"
#include "sdk/rating/rate_mgr.h"
#include "sdk/referrer/install_referrer_start.h"

namespace host {

engine::StartUp GameStartUp() {
  engine::StartUp startUp;
  // The order matters: a new step that reads a save goes below FinishInterruptedRestore, and one
  // that reads the settings goes below WarnOfUnknownSettings.
  startUp.beforeFirstScene = {
      Z_SDK::FinishInterruptedRestore,  // first, since the others may read a save
      Z_SDK::EmailFeedback::DropLeftCopies,
      WarnOfUnknownSettings,  // before anything reads them
      RegisterNativeClasses,
      HouseNetwork::Install,
      Z_SDK::ZSDK::FillToolboxHooks,
      Z_SDK::NativeCallBack::Create,
      Zelvik::MainThreadDispatcher::InitializeOnLoad,
  };
  startUp.firstScene = "Main";
  // The list decides when a step belongs, not the step's name: GetServerTime's is named for the
  // time before a scene loads, yet stands here.
  startUp.afterFirstScene = {
      Z_SDK::GetServerTime::OnBeforeSceneLoadRuntimeMethod,
      Z_SDK::MaxAdSDKRegister::RegisterSoon,
      Zelvik::AuthenticationAsset::OnAfterSceneLoadRuntimeMethod,
      Z_SDK::GoogleLogin::Register,
      Z_SDK::FacebookAuthAdapter::Register,
      Z_SDK::PGS::Register,
      Z_SDK::InstallReferrerStart::OnAfterSceneLoadRuntimeMethod,
      Z_SDK::RateMgr::OnAfterSceneLoadRuntimeMethod,
      Zelvik::Develope::DevelopeManager::InitAuto,
  };
  return startUp;
}

}  // namespace host
