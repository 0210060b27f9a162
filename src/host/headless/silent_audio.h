/*
 * Stands in for a loudspeaker and keeps each request in public fields that the caller can read or
 * reset.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_types.h"
#include "engine/audio/audio.h"

namespace host {

/// Plays nothing and remembers what it was asked.
class SilentAudio : public engine::Audio {
 public:
  std::string music;
  int musicStarts = 0;
  std::vector<std::string> effects;
  float volume = 1;

  void PlayMusic(const engine::AudioClipPtr& clip) override {
    // A null clip leaves the current music as it was.
    if (!clip) return;
    music = clip->name;
    // Counts the same clip again when it is started twice.
    ++musicStarts;
    playing_ = true;
  }
  void PauseMusic() override { playing_ = false; }
  // A pause keeps the name, so music can resume; after StopMusic there is none, and this stays
  // silent.
  void ResumeMusic() override { playing_ = !music.empty(); }
  void StopMusic() override {
    music.clear();
    playing_ = false;
  }
  bool IsMusicPlaying() const override { return playing_; }
  void PlayEffect(const engine::AudioClipPtr& clip) override {
    if (clip) effects.push_back(clip->name);
  }
  void SetVolume(float level) override { volume = level; }

 private:
  bool playing_ = false;
};

}  // namespace host
