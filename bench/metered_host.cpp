/*
 * Times frames from the request for input to the finished draw list, and passes frames on to a
 * window and sounds to a listener.
 */
#include "metered_host.h"

#include "meters.h"

namespace bench {

MeteredHost::MeteredHost() {
  screenSize = {540, 960};
  visible = true;
}

float MeteredHost::NextFrame(std::vector<engine::InputEvent>& events) {
  frameStart_ = Milliseconds();
  return HeadlessHost::NextFrame(events);
}

bool MeteredHost::NeedsRepaint() const {
  // An unchanged frame is sampled here, as false asks for no drawing.
  EndFrame();
  return false;
}

void MeteredHost::Present(const engine::DrawList& frame) {
  // Sampled before the window draws, which therefore does not count.
  EndFrame();
  // With drawEvery at 10, frames 10, 20 and 30 are drawn.
  if (window_ && ++framesPresented % drawEvery == 0) window_->Present(frame);
}

void MeteredHost::EndFrame() const {
  if (frameTimes) frameTimes->push_back(Milliseconds() - frameStart_);
}

void MeteredHost::OverheardMixer::PlayMusic(const engine::AudioClipPtr& clip) {
  listener.PlayMusic(clip);
  MixerAudio::PlayMusic(clip);
}

void MeteredHost::OverheardMixer::PlayEffect(const engine::AudioClipPtr& clip) {
  listener.PlayEffect(clip);
  MixerAudio::PlayEffect(clip);
}

}  // namespace bench
