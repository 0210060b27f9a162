#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/pace.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"

namespace engine {

enum class RuntimePlatform { Android, IPhone, Linux, MacOS, Windows, WebGL, Editor };

struct DeviceInfo {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string language = "en";  ///< ISO 639-1, or "zh-Hant" for Traditional Chinese
  std::string model;
  std::string operatingSystem;
  std::string uniqueId;
};

/// How much of the machine loading in the background may take from the frames.
enum class ThreadPriority { Low, BelowNormal, Normal, High };

/// All that the engine needs of the machine.
class Host {
 public:
  virtual ~Host() = default;

  /// Waits until the next frame is due, appends what happened meanwhile and gives the seconds that passed.
  virtual float NextFrame(std::vector<InputEvent>& events) = 0;
  virtual void SetFrameRate(int framesPerSecond) = 0;
  /// Whether frames go on while the application is in the background; at first they do not.
  virtual void SetRunInBackground(bool run) = 0;
  virtual void SetBackgroundLoadingPriority(ThreadPriority priority) = 0;
  /// How soon the next frame is needed. A still screen's next frame may wait long, as long as input cuts the
  /// wait short.
  virtual void SetPace(Pace pace) = 0;
  // The two clocks may be read from any thread.
  virtual double SecondsSinceLaunch() const = 0;
  virtual std::chrono::system_clock::time_point WallClock() const = 0;
  virtual std::uint64_t RandomSeed() const = 0;
  /// With a virtual clock, the engine waits for its own workers so that every run takes the same frames.
  virtual bool HasVirtualClock() const = 0;

  /// The game area, in pixels.
  virtual Vec2 ScreenSize() const = 0;
  /// False while nobody could see a frame, so that none is made.
  virtual bool IsVisible() const = 0;
  /// True when the last frame shown has been lost, so that even an equal one must be shown again.
  virtual bool NeedsRepaint() const = 0;
  virtual void Present(const DrawList& frame) = 0;

  virtual Audio& audio() = 0;
  virtual const DeviceInfo& device() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  /// In the system's browser; http and https only.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void CopyToClipboard(const std::string& text) = 0;
  /// Once the application has quit, it is started afresh.
  virtual void RelaunchAfterQuit() = 0;
  virtual void KeepScreenAwake(bool awake) = 0;
  /// Where on the screen text is being typed, for the input method; nothing ends the typing.
  virtual void SetTextInput(std::optional<Rect> field) = 0;
};

}  // namespace engine
