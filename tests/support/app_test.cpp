/*
 * Runs the application on a headless host and moves it forward only when a test asks for frames,
 * so game time is counted in steps. Log lines are gathered under a mutex, as other threads may
 * write them, and pointer events are posted to the host with frames between them.
 */
#include "support/app_test.h"

#include <cmath>
#include <thread>

#include "engine/storage/files.h"

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

AppTest::AppTest(std::filesystem::path shipped)
    : listener_([this](engine::LogLevel level, std::string_view line) {
        const std::scoped_lock lock(logMutex_);
        lines_.emplace_back(line);
        if (level == engine::LogLevel::Error) errors_.emplace_back(line);
      }),
      folders_{dataFolder, std::move(shipped)} {
  Restart();
}

AppTest::~AppTest() {
  // The application goes first, so error lines from its shutdown are checked too.
  app.reset();
  EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "unexpected error lines";
}

void AppTest::Restart() {
  // The old game must be gone before the host is reset for a new one; `emplace` alone would end it
  // only after that.
  app.reset();
  host.NewGame();
  app.emplace(host, folders_);
}

void AppTest::RestartWithSettings(const std::string& json) {
  // The path stays in `folders_`, so a later plain `Restart` uses these settings again.
  folders_.settings = temp / "settings.json";
  engine::WriteFileAtomically(folders_.settings, json);
  Restart();
}

void AppTest::Frames(int count) {
  while (count-- > 0) app->Step();
}

void AppTest::Wait(engine::Seconds duration) {
  // Rounds, because a product such as 65.9999 would lose a frame if it were cut off.
  Frames(static_cast<int>(std::lround(duration.count() * host::HeadlessHost::kFrameRate)));
}

bool AppTest::StepUntil(const std::function<bool()>& done) {
  using namespace std::chrono;
  for (const auto deadline = steady_clock::now() + 20s; !done(); Frames()) {
    if (steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);  // keeps virtual time from racing ahead of the other threads
  }
  return true;
}

void AppTest::Tap(Vec2 point) {
  // Press and release each get a frame of their own.
  for (const Kind kind : {Kind::PointerDown, Kind::PointerUp}) {
    host.Post({kind, point});
    Frames();
  }
}

void AppTest::Drag(Vec2 from, Vec2 to) {
  host.Post({Kind::PointerDown, from});
  for (const float progress : {0.25f, 0.5f, 0.75f, 1.0f}) {
    Frames();
    host.Post({Kind::PointerMove, Lerp(from, to, progress)});
  }
  Frames();
  host.Post({Kind::PointerUp, to});
  Frames();
}

std::vector<std::string> AppTest::TakeErrors() {
  const std::scoped_lock lock(logMutex_);
  return std::exchange(errors_, {});
}

std::vector<std::string> AppTest::LogLines() {
  const std::scoped_lock lock(logMutex_);
  return lines_;
}

std::filesystem::path ShippedFolder() { return DOORSTEP_BUNDLES; }
