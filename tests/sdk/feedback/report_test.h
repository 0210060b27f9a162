/*
 * Gives report tests a save to send, a server to send it to and ways to look at what arrived. The
 * constructor starts the named services and writes the save; `Connect` must then boot the app
 * before anything is sent, after which the waiting helpers step frames until a toast or log line
 * appears.
 */
#pragma once

#include "core/json/json_util.h"
#include "core/threads/loom.h"
#include "core/user/user_data.h"
#include "engine/storage/files.h"
#include "sdk/overlay/overlay.h"
#include "support/dev_server.h"
#include "support/sdk_test.h"
#include "support/shell.h"

/// The service layer with some save data, against the development server.
class ReportTest : public SdkTest {
 protected:
  explicit ReportTest(const std::vector<std::string>& services) : server(services) {
    engine::WriteFileAtomically(dataFolder / "zelvik/data/progress", "order 7");
  }

  /// `more` is laid over the server's settings.
  void Connect(const std::string& channel, engine::Json more = engine::Json::object()) {
    more["BuildSet"]["channelName"] = channel;
    Boot(server.Settings(more.dump()));
    Z_SDK::Loom::Initialize();
    Z_SDK::Authentication_Flow::CreateRootTransform();
  }

  static std::string ProgressIn(const std::filesystem::path& archive) {
    // `-p` prints the one entry without unpacking the archive. The path goes to the shell
    // unquoted, so it must hold no spaces.
    return Shell("unzip -p " + archive.string() + " data/progress");
  }
  static std::optional<Zelvik::UserData> RecordIn(const std::filesystem::path& archive) {
    return Zelvik::JsonUtil::FromJson<Zelvik::UserData>(
        Shell("unzip -p " + archive.string() + " zelvik.data"), "", Zelvik::UserData::RecordKey());
  }
  std::vector<engine::Json> Mails() const { return server.Requests("/mail/message"); }
  [[nodiscard]] bool AwaitToast(const std::string& text) {
    // One match is enough, however many are shown.
    return StepUntil([&] { return std::ranges::count(Toasts(), text) > 0; });
  }
  [[nodiscard]] bool AwaitLog(const std::string& text) {
    return StepUntil([&] { return TimesLogged(text) > 0; });
  }

  DevServer server;
};
