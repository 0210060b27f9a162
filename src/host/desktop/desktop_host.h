#pragma once

#include "engine/app/host.h"
#include "host/desktop/browser.h"
#include "host/desktop/mixer_audio.h"
#include "host/desktop/window.h"

namespace host {

/// A Linux desktop that stands in for the phone.
class DesktopHost final : public engine::Host {
 public:
  DesktopHost();

  /// Comes after the application has checked its files and before it starts. From here on SIGTERM and SIGINT
  /// ask it to quit. Throws one line for the player.
  void OpenWindow(std::optional<engine::Vec2> size) { window_.emplace(size); }
  bool WantsRelaunch() const { return wantsRelaunch_; }

  float NextFrame(std::vector<engine::InputEvent>& events) override;
  void SetFrameRate(int framesPerSecond) override;
  /// Without it, a minimised window gets no frames until it is shown again.
  void SetRunInBackground(bool run) override { runsInBackground_ = run; }
  /// Has no counterpart here: bundles open on threads of their own, which are not held back for the frames.
  void SetBackgroundLoadingPriority(engine::ThreadPriority) override {}
  void SetPace(engine::Pace pace) override { pace_ = pace; }
  double SecondsSinceLaunch() const override;
  std::chrono::system_clock::time_point WallClock() const override;
  std::uint64_t RandomSeed() const override { return seed_; }
  bool HasVirtualClock() const override { return false; }
  engine::Vec2 ScreenSize() const override { return window_ ? window_->ScreenSize() : engine::Vec2{}; }
  bool IsVisible() const override { return !minimised_; }
  bool NeedsRepaint() const override { return needsRepaint_; }
  void Present(const engine::DrawList& frame) override;
  engine::Audio& audio() override { return audio_; }
  const engine::DeviceInfo& device() const override { return device_; }
  /// A desktop has no carrier to ask; requests fail on their own.
  bool IsNetworkReachable() const override { return true; }
  void OpenUrl(const std::string& url) override { browser_.Open(url); }
  void CopyToClipboard(const std::string& text) override;
  void RelaunchAfterQuit() override { wantsRelaunch_ = true; }
  void KeepScreenAwake(bool awake) override;
  void SetTextInput(std::optional<engine::Rect> field) override;

 private:
  using Clock = std::chrono::steady_clock;

  void SleepUntilDue();
  void TakeEvents(std::vector<engine::InputEvent>& events);
  /// No frame until the window is shown again or asked to quit; what comes meanwhile goes with that frame.
  void WaitInBackground(std::vector<engine::InputEvent>& events);
  void HandleWindowEvent(const SDL_WindowEvent& event, std::vector<engine::InputEvent>& events);
  void SetMinimised(bool minimised, std::vector<engine::InputEvent>& events);

  const Clock::time_point launchedAt_ = Clock::now();
  const engine::DeviceInfo device_;
  const std::uint64_t seed_;
  std::optional<Window> window_;
  MixerAudio audio_;
  Browser browser_;
  Clock::duration frameLength_{};
  Clock::time_point lastFrame_ = launchedAt_, beat_ = launchedAt_;
  bool minimised_ = false;
  bool runsInBackground_ = false;
  engine::Pace pace_ = engine::Pace::Lively;
  bool needsRepaint_ = true;
  bool wantsRelaunch_ = false;
};

}  // namespace host
