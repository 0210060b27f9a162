#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/audio.h"
#include "host/desktop/tune_player.h"

namespace host {

/// The loudspeaker. It opens the sound device for the first clip, so that launching never waits for it.
class MixerAudio : public engine::Audio {
 public:
  ~MixerAudio() override;

  /// Holds all sound while the application is in the background.
  void SetSuspended(bool suspended);

  void PlayMusic(const engine::AudioClipPtr& clip) override;
  void PauseMusic() override;
  void ResumeMusic() override;
  void StopMusic() override;
  bool IsMusicPlaying() const override { return tune_ && !musicPaused_; }
  void PlayEffect(const engine::AudioClipPtr& clip) override;
  void SetVolume(float volume) override;

 private:
  enum class Device { Untried, Open, Absent };
  struct Free {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  };

  bool OpenDevice();
  /// Makes the mixer agree with the fields below.
  void Apply() const;

  Device device_ = Device::Untried;
  engine::AudioClipPtr tune_;
  std::unique_ptr<TunePlayer> player_;                               ///< once the device is open
  std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects_;  ///< decoded once, by name
  float volume_ = 1;
  bool musicPaused_ = false;
  bool suspended_ = false;
};

}  // namespace host
