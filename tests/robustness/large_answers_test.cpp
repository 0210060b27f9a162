/*
 * Asks each online service for an answer far larger than it accepts, and checks that the client
 * gives up, reports a failure and logs the bound it applied. A local server plays all the
 * services: Spoil picks the one path that gets the large reply, and Answer serves the rest from a
 * table of good answers. The test walks a list of services, each with its path, its bound and a
 * function that asks and judges the outcome, and compares requests served with lines logged.
 */
#include <fmt/core.h>

#include <mutex>

#include "core/clock/get_server_time.h"
#include "core/clock/http_time_client.h"
#include "core/http/http_client.h"
#include "core/tools/device_tools.h"
#include "engine/json/json.h"
#include "engine/storage/preferences.h"
#include "sdk/cloud/cos_const.h"
#include "sdk/cloud/cos_mgr.h"
#include "sdk/cloud/cos_time.h"
#include "sdk/identity/authentication_flow.h"
#include "sdk/identity/minors/holiday_calendar.h"
#include "sdk/identity/real_name/authentication.h"
#include "sdk/identity/real_name/authentication_asset.h"
#include "sdk/remote/check_version.h"
#include "services_at.h"
#include "support/sdk_test.h"
#include "support/test_server.h"

namespace {

using namespace testing;
using namespace Z_SDK;

constexpr std::int64_t kSmall = engine::kSmallAnswerBytes;
// 104,857,600 bytes, which is past even the largest bound below, the object store's 67,108,864.
constexpr std::int64_t kHundredMegabytes = std::int64_t{100} << 20;

/// What the services say when all is well, by path.
const std::map<std::string, std::string> kGoodAnswers = {
    {"/time_json.php", R"({"time": 1900000000})"},
    {"/source/time_json.php", R"({"time": 1900000000})"},
    {"/tmpkey", R"({"secretid": "i", "secretkey": "k", "token": "t", "err_code": 0,
                        "start_time": 1900000000, "expire_time": 1900001800})"},
    {"/api/getHolidayDate.php", R"({"holiday": ["20251001"], "notrestday": ["20250928"]})"},
    {"/api/get_authentication_setting.php", R"({"selfAntiAddiction": true, "data": []})"},
    {"/version", R"({"data": [{"name": "Other", "update": true}]})"},
    {"/idcard/authentication/check", R"({"errcode": 0, "data": {"result": {"status": 0, "pi": "p"}}})"},
    {"/idcard/authentication/query", R"({"errcode": 0, "data": {"result": {"status": 0, "pi": "p"}}})"},
    {"/other/data/s/clouddata.zip", "PK"},
    {"/async", "{}"},
};

/// Every service, against one server that answers one of its paths without end, or with 100 MB.
class LargeAnswers : public SdkTest {
 protected:
  LargeAnswers() {
    Json settings = ServicesAt(server);
    // Known by its address, but not asked by itself.
    settings["ServerTime"]["publisher"]["fragment"] = "127.0.0.1";
    // The settings must hold the server's addresses before the start, as the services are set up
    // from them.
    Boot(settings.dump());
    CosMgr::Instance().Init(CosMgr::CosProjectName::other);
  }

  /// The path that gets `large`; the others are answered as usual.
  void Spoil(const std::string& path, Reply large) {
    // Spoil and Answer take the same lock, so that a request never sees the new path together with
    // the old reply.
    const std::lock_guard lock(mutex_);
    spoiled_ = path;
    large_ = std::move(large);
  }

  Reply Answer(const ServedRequest& request) {
    const std::lock_guard lock(mutex_);
    if (request.path == spoiled_) return large_;
    const auto good = kGoodAnswers.find(request.path);
    // A path without a good answer, such as the user's text file, is simply not found unless it is
    // the spoiled one.
    return good == kGoodAnswers.end() ? Reply{404} : Reply{200, good->second};
  }

  // Counts from the start of the server, over all rounds, so callers compare with a count taken
  // before they asked.
  int Served(const std::string& path) const {
    return static_cast<int>(std::ranges::count(server.requests(), path, &ServedRequest::path));
  }

  /// Steps until `answered` holds something.
  template <class T>
  T Await(const std::optional<T>& answered) {
    EXPECT_TRUE(StepUntil([&] { return answered.has_value(); }));
    // When the wait runs out, the test has already failed, and the empty value merely lets the
    // caller go on. It may look like a failed answer, as false or 0 does, but cannot turn the test
    // green.
    return answered.value_or(T());
  }

  TestServer server{[this](const ServedRequest& request) { return Answer(request); },
                    TestServer::Scheme::Https};

 private:
  std::mutex mutex_;
  std::string spoiled_;
  Reply large_;
};

TEST_F(LargeAnswers, EveryServiceDropsAnAnswerPastItsBoundAndCallsItAFailure) {
  const struct Service {
    std::string name, path;
    std::int64_t bound;
    /// Asks, and tells whether the answer was taken as a failure.
    std::function<bool()> failed;
  } services[] = {
      {"time source " + server.Url("/source/time_json.php"), "/source/time_json.php", 16 << 10,
       [this] {
         ServerHttpTimeClient::HttpServerTime::GetDataAsync(HttpTransport(),
                                                            server.Url("/source/time_json.php"), {});
         ServerTimeUtil::AddTime("another source", 1900000000);  // which would agree with it
         return !GetServerTime::IsGetServerTime();
       }},
      {"identity settings", "/api/get_authentication_setting.php", kSmall,
       [this] {
         const int before = Served("/api/get_authentication_setting.php");
         // Both flags are cleared first, so that one found set afterwards can only come from the
         // answer that should have been dropped.
         Authentication_Flow::isReqAuthenticationOk() = Authentication_Flow::isUseSelf() = false;
         AuthenticationAsset::OnAfterSceneLoadRuntimeMethod();
         // Two in a row, and then a pause.
         EXPECT_TRUE(StepUntil([&] { return Served("/api/get_authentication_setting.php") == before + 2; }));
         // The count above tells that the second request arrived, not that its answer was dealt
         // with; these frames leave time for that before the flags are read.
         Frames(10);
         return !Authentication_Flow::isReqAuthenticationOk() && !Authentication_Flow::isUseSelf();
       }},
      {"real-name relay", "/idcard/authentication/check", kSmall,
       [this] {
         std::optional<int> errcode;
         Zelvik::Authentication::GetIdCard("Sam", "110000199003070028", "s",
                                           [&](const auto& reply) { errcode = reply.errcode; });
         // The good answer says 0, and so does a wait that runs out, so -1 is the client's own
         // word for a failure.
         return Await(errcode) == -1;
       }},
      {"real-name relay", "/idcard/authentication/query", kSmall,
       [this] {
         std::optional<int> errcode;
         Zelvik::Authentication::QueryIdCard("s", [&](const auto& reply) { errcode = reply.errcode; });
         return Await(errcode) == -1;
       }},
      {"holiday calendar", "/api/getHolidayDate.php", 64 << 10,
       [this] {
         std::optional<bool> read;
         HolidayAndNotRestDay::Get(0, [&](const auto& calendar) { read = calendar.has_value(); });
         // Nothing of the answer may be stored either, or a later start could read a calendar that
         // was refused.
         return !Await(read) && !Preferences::HasKey("HolidayAndNotRestDay");
       }},
      {"cloud time service", "/time_json.php", kSmall,
       [this] {
         std::optional<int> time;
         std::make_shared<CosTime>()->GetTime("ap-chengdu", [&](int answer) { time = answer; });
         // The good answer's 1900000000 still fits an int, so a time of 0 or less is no overflow
         // but a failure.
         return Await(time) <= 0;
       }},
      {"cloud key service", "/tmpkey", kSmall,
       [this] {
         std::optional<bool> ok;
         // The same call as in the next entry. Here the request for the key is the one spoiled;
         // there the key arrives as usual, and the download that follows is spoiled.
         CosMgr::Instance().GetData("s", [&](const CosRet& ret) { ok = ret.IsSuc(); });
         return !Await(ok);
       }},
      {"object store", "/other/data/s/clouddata.zip", 64 << 20,
       [this] {
         std::optional<bool> ok;
         CosMgr::Instance().GetData("s", [&](const CosRet& ret) { ok = ret.IsSuc(); });
         const bool failed = !Await(ok);
         // A refused download must not leave a file under the name where a complete one would be
         // looked for.
         return failed && !exists(CosConst::downlocalDir() / CosConst::localFileName);
       }},
      {"object store", "/user/" + Tools::GetTkID() + ".txt", kSmall,
       [this] {
         std::optional<bool> ok;
         CosMgr::Instance().GetUser([&](const CosRet& ret) { ok = ret.IsSuc(); });
         return !Await(ok);
       }},
      {server.Url("/version"), "/version", kSmall,
       [this] {
         std::optional<bool> found;
         CheckVersion::Instance().StartCheck([&](const auto& info) { found = info.has_value(); },
                                             server.Url("/version"));
         return !Await(found);
       }},
      {server.Url("/async"), "/async", kSmall,
       [this] {
         std::optional<std::int64_t> code;
         HttpTools::PostNetHttp(
             server.Url("/async"), "{}", [&](const HttpRet& ret) { code = ret.Code(); }, {}, "", 1, 10);
         return Await(code) == static_cast<int>(HttpErrorType::UnknownError);
       }},
  };

  for (const Service& service : services) {
    const std::string good = kGoodAnswers.contains(service.path) ? kGoodAnswers.at(service.path) : "";
    // Both replies are built from the good answer, so a client that stopped reading early and used
    // what it had could mistake it for a sound one.
    for (const auto& [kind, reply] : {std::pair("endless", Reply::Endless(good)),
                                      std::pair("100 MB", Reply::Padded(good, kHundredMegabytes))}) {
      SCOPED_TRACE(service.path + ", " + kind);
      Spoil(service.path, reply);
      const int servedBefore = Served(service.path);
      // For the time source this begins "past the 16384 bytes allowed: time source", followed by
      // its address.
      const std::string line = fmt::format("past the {} bytes allowed: {}", service.bound, service.name);
      // Log lines pile up over the rounds, and both paths of the real-name relay give the same
      // line, so only the growth counts.
      const int loggedBefore = TimesLogged(line);
      EXPECT_TRUE(service.failed());
      const int served = Served(service.path) - servedBefore;
      EXPECT_GE(served, 1);
      // The line may come later than the callback, so first wait for enough lines, then check
      // below that there are no more. A service that asked twice must have logged it twice.
      EXPECT_TRUE(StepUntil([&] { return TimesLogged(line) - loggedBefore >= served; }));
      EXPECT_EQ(TimesLogged(line) - loggedBefore, served);
      // A service that tries again gets a usual answer and is done.
      Spoil("", {});
      // Leaves time for a late retry to finish, so that its request, log line and errors fall into
      // this round and not the next. Taking the errors before the wait would miss those.
      Wait(4s);
      TakeErrors();
    }
  }
}

}  // namespace
