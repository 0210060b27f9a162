#include "host/desktop/desktop_host.h"

#include <algorithm>
#include <random>
#include <thread>
#include <utility>

#include "host/desktop/environment.h"
#include "host/desktop/sdl_input.h"

namespace host {
namespace {

using engine::InputEvent;
using namespace std::chrono_literals;

constexpr int kUsualFrameRate = 60;
constexpr auto kMinimisedFrameLength = 100ms;
constexpr int kSignalCheckMilliseconds = 250;
/// A still screen waits for input, but looks at real time and at its workers' news this often.
constexpr auto kStillFrameLength = 500ms;
/// Loading takes several frames, and the player waits for all of them.
constexpr auto kLoadingFrameLength = 1ms;

std::uint64_t FreshSeed() {
  std::random_device source;
  return std::uniform_int_distribution<std::uint64_t>()(source);
}

}  // namespace

DesktopHost::DesktopHost() : device_(DescribeDevice()), seed_(FreshSeed()) { SetFrameRate(kUsualFrameRate); }

float DesktopHost::NextFrame(std::vector<InputEvent>& events) {
  minimised_ && !runsInBackground_ ? WaitInBackground(events) : SleepUntilDue();
  browser_.Reap();
  TakeEvents(events);
  const Clock::time_point now = Clock::now();
  return std::chrono::duration<float>(now - std::exchange(lastFrame_, now)).count();
}

void DesktopHost::TakeEvents(std::vector<InputEvent>& events) {
  // Each look for events asks the X server again, so the frame looks once and then empties the queue.
  SDL_PumpEvents();
  for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
    if (event.type == SDL_QUIT) {
      events.push_back({InputEvent::Kind::Quit});
    } else if (event.type == SDL_WINDOWEVENT) {
      HandleWindowEvent(event.window, events);
    } else if (auto input = TranslateInput(event, *window_)) {
      events.push_back(std::move(*input));
    }
  }
}

void DesktopHost::SleepUntilDue() {
  if (pace_ == engine::Pace::Still && !minimised_) {
    const auto wait =
        std::chrono::ceil<std::chrono::milliseconds>(lastFrame_ + kStillFrameLength - Clock::now());
    if (wait > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(wait.count()));  // leaves the event queued
    beat_ = Clock::now();
    return;
  }
  // The pace asked for in the last frame holds from the beat of that frame.
  Clock::duration length = minimised_ ? kMinimisedFrameLength : frameLength_;
  if (pace_ == engine::Pace::Slow) length *= 2;
  if (!window_->HasAppeared()) length = kLoadingFrameLength;
  std::this_thread::sleep_until(beat_ + length);
  // Frames keep their beat, but a late one is not made up for with a burst.
  beat_ = std::max(beat_ + length, Clock::now());
}

void DesktopHost::WaitInBackground(std::vector<InputEvent>& events) {
  const auto quits = [&] {
    return std::ranges::any_of(events,
                               [](const InputEvent& event) { return event.kind == InputEvent::Kind::Quit; });
  };
  while (minimised_ && !quits()) {
    // SDL turns a signal that another thread caught into a request to quit only as it looks for events.
    SDL_WaitEventTimeout(nullptr, kSignalCheckMilliseconds);
    TakeEvents(events);
  }
  beat_ = Clock::now();
}

void DesktopHost::HandleWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& events) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: window_->Measure(); [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED: needsRepaint_ = true; break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED: SetMinimised(true, events); break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: SetMinimised(false, events); break;
    default: break;
  }
}

void DesktopHost::SetMinimised(bool minimised, std::vector<InputEvent>& events) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  needsRepaint_ = true;
  audio_.SetSuspended(minimised);
  events.push_back({minimised ? InputEvent::Kind::Background : InputEvent::Kind::Foreground});
}

void DesktopHost::SetFrameRate(int framesPerSecond) {
  frameLength_ = Clock::duration(1s) / (framesPerSecond > 0 ? framesPerSecond : kUsualFrameRate);
}

double DesktopHost::SecondsSinceLaunch() const {
  return std::chrono::duration<double>(Clock::now() - launchedAt_).count();
}

std::chrono::system_clock::time_point DesktopHost::WallClock() const {
  return std::chrono::system_clock::now();
}

void DesktopHost::Present(const engine::DrawList& frame) {
  if (std::exchange(needsRepaint_, false)) window_->Invalidate();
  window_->Present(frame);
}

void DesktopHost::CopyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void DesktopHost::KeepScreenAwake(bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

void DesktopHost::SetTextInput(std::optional<engine::Rect> field) {
  if (!field) return SDL_StopTextInput();
  const SDL_Rect place = window_->ToWindow(*field);
  SDL_SetTextInputRect(&place);
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

}  // namespace host
