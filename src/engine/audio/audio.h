#pragma once

#include "engine/assets/asset_fwd.h"

namespace engine {

/// The host's loudspeaker: one looping tune and any number of effects over it. Without a sound device it
/// keeps its state and stays silent. A null clip plays nothing.
class Audio {
 public:
  virtual ~Audio() = default;

  /// From its start.
  virtual void PlayMusic(const AudioClipPtr& clip) = 0;
  virtual void PauseMusic() = 0;
  virtual void ResumeMusic() = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;

  virtual void PlayEffect(const AudioClipPtr& clip) = 0;

  /// From 0 to 1, for the music and the effects.
  virtual void SetVolume(float volume) = 0;
};

}  // namespace engine
