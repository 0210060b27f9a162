/*
 * Registers native objects under Java class names and answers their methods with what a desktop
 * has: dialogs, the host's clock and clipboard, and files in the data folder. Does, Asks and Gives
 * turn plain functions and values into methods: for actions, for answers worked out at each call,
 * and for answers fixed at registration. The fixed ones read the host while the table is built, so
 * an App must be current by then. The dialogs on show are kept in RunLocal storage, which the
 * methods that open and close them share.
 */
#include "host/native/app_utils.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <random>

#include "core/json/packaged_record.h"
#include "engine/app/app.h"
#include "engine/assets/resources.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"
#include "engine/bridge/bridge.h"
#include "engine/reflect/declare.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/files.h"
#include "host/build_info.h"
#include "host/desktop/environment.h"
#include "host/native/native_dialog.h"

namespace host {

using namespace engine;
namespace fs = std::filesystem;

struct HostSettings {
  std::string packageName;
  int versionCode = 0;
};

RECORD(HostSettings) { FIELDS(packageName, versionCode); }

namespace {

constexpr std::uintmax_t kMegabyte = 1 << 20;
constexpr std::size_t kUuidLength = 36;

struct Dialogs {
  /// One of each at most: a new one takes the place of the one before.
  Ref<NativeDialog> privacy, progress;
  /// Oldest first. Only the first shows; the others wait their turn, as each is answered in turn.
  std::deque<Ref<NativeDialog>> alerts;
};

Host& Machine() { return App::Current().host(); }

HostSettings ReadSettings() { return Zelvik::LoadPackagedRecord<HostSettings>("Host"); }

// Counts from 0, while the error counts from 1: a missing index 1 is reported as argument 2. An
// argument that is present but empty passes.
std::string TextAt(const NativeArgs& args, std::size_t index) {
  if (index >= args.size()) throw NativeError(fmt::format("Argument {} is missing", index + 1));
  return args[index].AsString();
}

/// A method without a result.
template <class Body>
NativeObject::Method Does(Body body) {
  // The body may take the arguments or ignore them; either way the caller gets an empty value, as
  // the signature needs one.
  return [body](const NativeArgs& args) {
    if constexpr (std::is_invocable_v<Body>) {
      body();
    } else {
      body(args);
    }
    return NativeValue();
  };
}

/// A method whose result does not depend on its arguments.
NativeObject::Method Asks(std::function<NativeValue()> answer) {
  // Runs `answer` anew at each call, for results that can change while the game runs.
  return [answer = std::move(answer)](const NativeArgs&) { return answer(); };
}

// Keeps a copy of the value, so later changes at its source do not show.
NativeObject::Method Gives(const NativeValue& value) {
  return [value](const NativeArgs&) { return value; };
}

void Close(const Ref<NativeDialog>& dialog) {
  if (dialog) dialog->node().Destroy();
}

void Replace(Ref<NativeDialog>& dialog, const std::string& templateName, NativeDialog::Content content) {
  Close(dialog);
  dialog = NativeDialog::Show(templateName, std::move(content));
}

/// Without those that have been answered.
std::deque<Ref<NativeDialog>>& OpenAlerts() {
  // Cleans the list at each access, so that its front is an alert still waiting for an answer and
  // an empty list means that none is open.
  std::deque<Ref<NativeDialog>>& alerts = RunLocal<Dialogs>().alerts;
  std::erase_if(alerts, [](const Ref<NativeDialog>& alert) { return !alert || alert->IsDoomed(); });
  return alerts;
}

/// (activity, title, message, first button, second button)
void ShowAlert(const NativeArgs& args) {
  const auto answer = [](int button) {
    Bridge::SendMessage("Z_SDK", "AlertCallBack", std::to_string(button));
    // The next one shows now, unless the answer has opened one that shows already.
    const std::deque<Ref<NativeDialog>>& alerts = OpenAlerts();
    // With A answered while B and C wait, the cleaning leaves B in front; B appears and C goes on
    // waiting.
    if (!alerts.empty() && !alerts.front()->node().active()) alerts.front()->Appear();
  };
  // Argument 0, the activity, is not used. Both button texts must be present, though either may be
  // empty.
  NativeDialog::Content content{TextAt(args, 1), TextAt(args, 2), TextAt(args, 3), TextAt(args, 4), answer};
  // There must be a way out.
  if (content.firstButton.empty() && content.secondButton.empty()) content.firstButton = "OK";
  std::deque<Ref<NativeDialog>>& alerts = OpenAlerts();
  // `alerts.empty()` is evaluated before the new alert is in the list, so the first one shows at
  // once and those after it wait hidden.
  alerts.emplace_back(&NativeDialog::Show("Host/Alert", std::move(content), alerts.empty()));
}

/// (title, content, agreement, button)
void ShowPrivacyDialog(const NativeArgs& args) {
  const std::string button = TextAt(args, 3);
  // Title, then the content and the agreement with a blank line between them. No answer handler is
  // given, so unlike ShowAlert this sends the game no message about the button.
  Replace(RunLocal<Dialogs>().privacy, "Host/Alert",
          {TextAt(args, 0), TextAt(args, 1) + "\n\n" + TextAt(args, 2), button.empty() ? "OK" : button});
}

/// (title, message)
void ShowProgressDialog(const NativeArgs& args) {
  Replace(RunLocal<Dialogs>().progress, "Host/Progress", {TextAt(args, 0), TextAt(args, 1)});
}

// Makes the folder at each call, so that callers can write into the path at once.
fs::path InternalFolder() {
  fs::path folder = App::Current().folders().data / "internal";
  engine::MakeFolders(folder);
  return folder;
}

// A random UUID of version 4. The shift by 4 leaves three digits to follow the fixed 4, and the
// shift by 2 leaves 14 bits below the variant bits 10: 0xffff becomes 0x3fff, then 0xbfff. With
// its hyphens the text has kUuidLength characters.
std::string RandomUuid() {
  std::random_device random;
  const auto digits = [&random] { return random() & 0xffff; };
  return fmt::format("{:04x}{:04x}-{:04x}-4{:03x}-{:04x}-{:04x}{:04x}{:04x}", digits(), digits(), digits(),
                     digits() >> 4, digits() >> 2 | 0x8000, digits(), digits(), digits());
}

/// Made on first use and kept for as long as the data folder is.
std::string InstallId() {
  const fs::path file = InternalFolder() / "install_id";
  std::string id = ReadSaveFile(file).value_or("");
  // A file that is absent and one of the wrong length are treated alike: a new id is made and
  // written. Only the length is checked, not the characters.
  if (id.size() != kUuidLength) {
    id = RandomUuid();
    WriteFileAtomically(file, id);
  }
  return id;
}

// Whole megabytes, rounded down: 2,000,000 free bytes give "1".
std::string FreeMegabytes() {
  return std::to_string(fs::space(App::Current().folders().data).available / kMegabyte);
}

/// In milliseconds since 1970.
std::int64_t LaunchTime() {
  using namespace std::chrono;
  // The time now less the time the program has run. MakeAppUtils calls this once, so a wall clock
  // set later does not move the start time that the game is told.
  const auto launch = Machine().WallClock() - duration<double>(Machine().SecondsSinceLaunch());
  return round<milliseconds>(launch.time_since_epoch()).count();
}

void Restart() {
  // The wish to relaunch is recorded before the application is told to quit.
  Machine().RelaunchAfterQuit();
  App::Current().Quit();
}

void Crash() {
  // Logged first, because abort ends the process without running destructors or anything after it.
  LogError("Crashing on request");
  std::abort();
}

NativeObjectPtr MakeAppUtils(const HostSettings& settings) {
  return NativeObject::Make({
      {"packageName", Gives(settings.packageName)},
      {"appVer", Gives(kVersion)},
      {"versionCode", Gives(settings.versionCode)},
      {"getStartTime", Gives(LaunchTime())},
      {"GetUUID", Asks(InstallId)},
      {"getAndroidID", Gives(Machine().device().uniqueId)},
      {"getIMEI", Gives("")},  // there is no modem
      {"GetInternalPath", Asks([] { return InternalFolder().string(); })},
      {"getInternalFreeSpace", Asks(FreeMegabytes)},
      {"isAppInstalled",
       [self = settings.packageName](const NativeArgs& args) -> NativeValue {
         // The game's own package counts as installed without a look at the system.
         return TextAt(args, 0) == self || IsApplicationInstalled(TextAt(args, 0));
       }},

      {"ShowAlert", Does(ShowAlert)},
      {"ShowPrivacyDialog", Does(ShowPrivacyDialog)},
      {"showProgressDialog", Does(ShowProgressDialog)},
      {"hideProgressDialog", Does([] { Close(RunLocal<Dialogs>().progress); })},
      {"ShowWeb", Does([](const NativeArgs& args) { Machine().OpenUrl(TextAt(args, 0)); })},
      {"CopyTextToClipboard",
       Does([](const NativeArgs& args) { Machine().CopyToClipboard(TextAt(args, 1)); })},

      // A desktop program needs nobody's leave, for notifications or anything else.
      {"IsNotificationOpen", Gives(true)},
      {"OpenNotificationSetting",
       Does([] { LogInfo("A desktop has no notification settings for the game"); })},
      {"requestPermissions", Does([] { LogInfo("A desktop has no permissions to ask for"); })},
      {"getPermisions", Gives("")},

      {"exitGame", Does([] { App::Current().Quit(); })},
      {"reStart", Does(Restart)},
      {"TestCrash", Does(Crash)},
  });
}

}  // namespace

// Reads the settings once and shares them. The activity and the application are one and the same
// object, which knows only its package name, and "new" gives the one AppUtils object made here
// each time, not a fresh one.
void RegisterAppUtils() {
  const HostSettings settings = ReadSettings();
  const NativeObjectPtr context = NativeObject::Make({{"getPackageName", Gives(settings.packageName)}});
  Bridge::Register("com.zelvik.host.Player", NativeObject::Make({{"currentActivity", Gives(context)}}));
  Bridge::Register("com.zelvik.sdk.AppUtils", NativeObject::Make({{"new", Gives(MakeAppUtils(settings))},
                                                                  {"getCurApplication", Gives(context)}}));
}

}  // namespace host
