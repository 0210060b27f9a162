#pragma once

#include <optional>
#include <vector>

#include "host/desktop/mixer_audio.h"
#include "host/desktop/window.h"
#include "host/headless/headless_host.h"

namespace bench {

/// The desktop's window and mixer on the virtual clock, so that scripts play there at full speed.
class MeteredHost : public host::HeadlessHost {
 public:
  MeteredHost();

  /// Needs a running application.
  void OpenWindow() { window_.emplace(screenSize); }

  /// One frame in so many goes to the window.
  int drawEvery = 1;
  /// When set, it is given each frame's milliseconds from input to finished draw list.
  std::vector<double>* frameTimes = nullptr;

  float NextFrame(std::vector<engine::InputEvent>& events) override;
  /// Asked for a frame that equals the last one.
  bool NeedsRepaint() const override;
  void Present(const engine::DrawList& frame) override;
  engine::Audio& audio() override { return mixer_; }

 private:
  /// Tells `speaker` too, where scripts listen.
  struct OverheardMixer : host::MixerAudio {
    explicit OverheardMixer(engine::Audio& listener) : listener(listener) {}
    void PlayMusic(const engine::AudioClipPtr& clip) override;
    void PlayEffect(const engine::AudioClipPtr& clip) override;

    engine::Audio& listener;
  };

  void EndFrame() const;

  std::optional<host::Window> window_;
  OverheardMixer mixer_{speaker};
  double frameStart_ = 0;
};

}  // namespace bench
