/*
 * Starts the SDK's services, watches the network, the font and the play time, and passes incoming
 * messages on to the game's handlers. `Init` sets the services up once, while `Start` launches
 * three routines that run side by side. The handlers are single slots, so setting one replaces the
 * one before. Messages arrive as strings and are interpreted here before a handler hears of them.
 */
#include "sdk/facade/zsdk.h"

#include <fmt/format.h>

#include "assets/asset.h"
#include "core/clock/get_server_time.h"
#include "core/events/event_center.h"
#include "core/log/log.h"
#include "core/platform/android_java_class_mgr.h"
#include "core/platform/platform.h"
#include "core/threads/loom.h"
#include "core/timers/time_mgr.h"
#include "core/tools/sdk_hooks.h"
#include "core/tools/tools.h"
#include "core/zip/zip_helper.h"
#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/reflect/declare.h"
#include "engine/storage/preferences.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/talking_data.h"
#include "sdk/analytics/vendor_start_up.h"
#include "sdk/devpanel/registrars.h"

namespace Z_SDK {

COMPONENT(ZSDK, Component) { HANDLERS(AlertCallBack, PrivacyCall, IdafCallBack, UnZipCallBack); }

namespace {

constexpr Seconds kNetworkCheckInterval = 3s;
constexpr int kChinese = 1, kOtherLanguage = 2, kJapanese = 6;

struct AlertTexts {
  const char *title, *message, *button;
};

// `kOtherLanguage` has no case of its own and takes the English texts, as would any new code.
AlertTexts NetworkAlertTexts(int language) {
  switch (language) {
    case kChinese:
      return {"网络错误",
              "请打开网络后重启游戏，独立游戏不易，广告是我们唯一的收入来源，还请支持与理解，谢谢！",
              "退出游戏"};
    case kJapanese:
      return {"ネットワークエラー",
              "ネットを開けってゲームを再開してください、ゲームの開発をサポートしてありがとうございます。",
              "クローズ"};
    default:
      return {"Network error",
              "Please enable network and try again, indie game development is not easy, please understand "
              "and support us!",
              "Exit"};
  }
}

EventCenter::Listener ShowLogger(std::string prefix) {
  return [prefix](const std::any& network) {
    // The cast gives null unless the event carries exactly a std::string, and then nothing is
    // logged.
    if (const auto* name = std::any_cast<std::string>(&network)) Log::i(prefix + *name + " 广告");
  };
}

}  // namespace

ZSDK& ZSDK::Instance() {
  // Only a warning: the call goes on to the base accessor all the same.
  if (!TryInstance()) LogWarning(" ZSDK is NUll");
  return MonoSingleton::Instance();
}

void ZSDK::FillToolboxHooks() {
  // Assigns the whole set of hooks, so one that is not named here loses any value it had.
  SdkHooks::Instance() = {
      .setAlertCallBack = [](auto handler) { Instance().OnAlertCallBack = std::move(handler); },
      .analyticsDeviceId = TalkingDataGA::GetDeviceId,
  };
}

void ZSDK::Init() {
  // A second pass would add the listeners again and count another start. The flag is set at the
  // very end of the function.
  if (_isSDKInit) return LogInfo("ZSDK IsSdkInit true");
  Log::i(fmt::format("===渠道:{} --渠道ID:{}", Tools::GetChannelStr(), Tools::GetChannelID()));
  Log::i("===版本:" + Tools::GetAppVersion() + "_" + Tools::GetAppVersionCode());

  Host& host = App::Current().host();
  host.SetFrameRate(60);
  Loom::Initialize();
  host.KeepScreenAwake(true);
  if (GetServerTime::NTPServerTime() <= 0) GetServerTime::DataStandardTime();

  AnalyzeInit::Init();
  AdManager::Create();
  TimeMgr::Instance();
  EventCenter::AddEvent(this, EventCenterName::PlayVideoName, ShowLogger("ZSDK====播放激励 "));
  EventCenter::AddEvent(this, EventCenterName::PlayInterstitialName, ShowLogger("ZSDK====播放插页 "));
  UserData::GetData().AddStartCount();
  _isSDKInit = true;
}

void ZSDK::Start() {
  WatchNetwork();
  WaitForFont();
  CountPlayTime();
}

void ZSDK::Update() {
  if (Input::KeyPressed(Key::Escape)) ExitGame();
}

void ZSDK::ExitGame() { AdManager::Instance().ExitGame(); }

Routine ZSDK::WatchNetwork() {
  while (true) {
    // Waiting comes first, so the first check is three seconds after the start. The count grows by
    // the nominal interval, not by measured time: four passes make 12.
    co_await kNetworkCheckInterval;
    Develope::DevBase_Main::realTime() += kNetworkCheckInterval.count();
    Guarded(CheckAndShowNetworkError);
  }
}

Routine ZSDK::WaitForFont() {
  const Until loaded{[] { return Asset::HasAb("font"); }};
  // The bundle may arrive long after the start; until then `font` keeps its value. The first name
  // containing "HanSans" wins, and without a match `font` is left alone.
  co_await loaded;
  const BundlePtr bundle = Asset::GetAssetBundle("font");
  for (const std::string& name : bundle->Names<Font>()) {
    if (name.find("HanSans") == std::string::npos) continue;
    font = bundle->Load<Font>(name);
    break;
  }
}

Routine ZSDK::CountPlayTime() {
  while (true) {
    // Added before the wait, so even a run shorter than one interval is counted as a whole one.
    UserData::GetData().AddTotalTime(interval);
    co_await Seconds(interval);
  }
}

std::string ZSDK::ChannelName() { return Tools::ChannelName(); }

bool ZSDK::IsHardCore() { return Tools::IsHardCore(); }

int ZSDK::GetNowLanguage() {
  if (Tools::IsChinese()) return kChinese;
  // The device language only separates Japanese from the rest: "ja" gives 6 and "fr" gives 2.
  return App::Current().host().device().language == "ja" ? kJapanese : kOtherLanguage;
}

// Only mini games and ZUD need a real login; everywhere else this holds from the start.
bool ZSDK::IsLogin() const { return _isLogin || !(Tools::IsMiniGame() || Platform::IsZud()); }

void ZSDK::ShowWeb(const std::string& Url) {
  Host& host = App::Current().host();
  if (host.device().platform == RuntimePlatform::Editor) return host.OpenUrl(Url);
  ShowWebView(Url);
}

void ZSDK::ShowWebView(const std::string& Url) { AndroidJavaClassMgr::Instance().ShowPrivacyWeb(Url); }

void ZSDK::UnZip(const std::string& path, const std::string& destination, UnZipCallback onUnZipCallBack) {
  // Copied before the move in the next line; the other way round, an empty callback would be kept.
  // `UnZipCallBack` uses the kept one, which belongs to the latest call.
  OnUnZipCallBack = onUnZipCallBack;
  ZipHelper::AsyncUnZip(path, destination, std::move(onUnZipCallBack));
}

void ZSDK::CheckAndShowNetworkError() {
  ZSDK& sdk = Instance();
  if (!sdk.StartNetWorkCheck || sdk.alertIsShow || App::Current().host().IsNetworkReachable()) return;
  // Set before the alert is shown, so the check three seconds later does not put a second one on
  // top. The alert's button quits the game.
  sdk.alertIsShow = true;
  const AlertTexts texts = NetworkAlertTexts(GetNowLanguage());
  Tools::ShowNativeAlert(texts.title, texts.message, texts.button, "", [] { App::Current().Quit(); });
}

void ZSDK::AlertCallBack(const std::string& str) {
  // A copy, because the handler may open the next alert.
  if (const auto handler = OnAlertCallBack) handler(str);
}

void ZSDK::PrivacyCall(const std::string&) {
  LogInfo("===同意了隐私协议===");
  // The handler runs before the consent is stored, so within it the preference still has its old
  // value.
  if (OnPrivacyCall) OnPrivacyCall();
  Preferences::SetInt("GamePrivacyOk", 1);
}

void ZSDK::IdafCallBack(const std::string& Idfa) {
  LogInfo("===IOS IDFA:" + Idfa);
  // Stored before the event goes out, so `Tools` has been told by the time listeners run.
  Tools::SetIOSADFA(Idfa);
  EventCenter::SendEvent(EventCenterName::IDFA, Idfa);
}

void ZSDK::UnZipCallBack(const std::string& isSuc) {
  // Only "1" means success; an empty message counts as a failure. The local copy lets the handler
  // start another `UnZip`, which overwrites the slot.
  if (const auto handler = OnUnZipCallBack) handler(isSuc == "1", "");
}

}  // namespace Z_SDK
