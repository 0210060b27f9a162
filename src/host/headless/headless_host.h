#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/app/host.h"
#include "host/headless/silent_audio.h"

namespace host {

/// A machine without display or loudspeaker, whose clock moves 1/60 s with every frame.
class HeadlessHost : public engine::Host {
 public:
  static constexpr int kFrameRate = 60;

  engine::Vec2 screenSize{720, 1280};
  engine::DeviceInfo deviceInfo{.model = "Headless", .operatingSystem = "Linux", .uniqueId = "headless"};
  std::uint64_t seed = 1;
  std::atomic<bool> networkReachable = true;
  /// Makes the engine draw every frame, as it does for a window.
  bool visible = false;

  /// Reported in the next frame.
  void Post(engine::InputEvent event) { pending_.push_back(std::move(event)); }
  /// Sets the device's date and time, which go on from there.
  void SetWallClock(std::chrono::system_clock::time_point now);

  SilentAudio speaker;
  /// Called between two games on this machine: the next one finds a loudspeaker that has played nothing.
  void NewGame() { speaker = {}; }
  std::vector<std::string> openedUrls;
  std::string clipboard;
  bool wantsRelaunch = false;
  int framesPresented = 0;
  // What the application asked for. Its frames are the caller's, in the background too.
  bool runsInBackground = false;
  engine::ThreadPriority loadingPriority = engine::ThreadPriority::BelowNormal;
  /// What the application said last; frames take 1/60 s all the same.
  engine::Pace pace = engine::Pace::Lively;

  float NextFrame(std::vector<engine::InputEvent>& events) override;
  void SetFrameRate(int) override {}
  void SetRunInBackground(bool run) override { runsInBackground = run; }
  void SetBackgroundLoadingPriority(engine::ThreadPriority priority) override { loadingPriority = priority; }
  void SetPace(engine::Pace asked) override { pace = asked; }
  double SecondsSinceLaunch() const override { return static_cast<double>(frames_) / kFrameRate; }
  std::chrono::system_clock::time_point WallClock() const override;
  std::uint64_t RandomSeed() const override { return seed; }
  bool HasVirtualClock() const override { return true; }
  engine::Vec2 ScreenSize() const override { return screenSize; }
  bool IsVisible() const override { return visible; }
  bool NeedsRepaint() const override { return false; }
  void Present(const engine::DrawList&) override { ++framesPresented; }
  engine::Audio& audio() override { return speaker; }
  const engine::DeviceInfo& device() const override { return deviceInfo; }
  bool IsNetworkReachable() const override { return networkReachable; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void CopyToClipboard(const std::string& text) override { clipboard = text; }
  void RelaunchAfterQuit() override { wantsRelaunch = true; }
  void KeepScreenAwake(bool) override {}
  void SetTextInput(std::optional<engine::Rect>) override {}

 private:
  std::chrono::system_clock::duration SinceLaunch() const;

  std::vector<engine::InputEvent> pending_;
  std::atomic<std::int64_t> frames_ = 0;
  std::atomic<std::chrono::system_clock::time_point> launchedAt_{
      std::chrono::sys_days(std::chrono::year(2025) / 6 / 4) + std::chrono::hours(12)};
};

}  // namespace host
