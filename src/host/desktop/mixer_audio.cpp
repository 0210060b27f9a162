/*
 * Plays one tune at a time through a music hook and short effects on the mixer's channels. Volume,
 * pause and suspension live in fields that Apply passes on, so what was set before the device
 * opened takes effect once OpenDevice succeeds. Without a device the fields are still kept, and
 * IsMusicPlaying answers as if there were sound.
 */
#include "host/desktop/mixer_audio.h"

#include <SDL.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

#include "engine/assets/asset_types.h"
#include "engine/base/log.h"

namespace host {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;
constexpr int kOverlappingEffects = 24;
constexpr int kAnyChannel = -1;

// The stream reads the clip's own bytes without copying them, so the clip must outlive it.
SDL_RWops* Stream(const engine::AudioClip& clip) {
  return SDL_RWFromConstMem(clip.ogg.data(), static_cast<int>(clip.ogg.size()));
}

void ReportDamaged(const engine::AudioClip& clip) {
  engine::LogError(fmt::format("Cannot play the sound {}: {}", clip.name, Mix_GetError()));
}

}  // namespace

MixerAudio::~MixerAudio() {
  if (device_ != Device::Open) return;
  // The hook goes first, because the audio thread calls it with player_. The chunks are freed
  // while the mixer is still open.
  Mix_HookMusic(nullptr, nullptr);
  player_.reset();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::OpenDevice() {
  if (device_ != Device::Untried) return device_ == Device::Open;
  // Set before trying, so that a failure on either step is remembered and later clips do not try
  // again.
  device_ = Device::Absent;
  // Without a sound card only a sound server can play, and ALSA would fill the terminal with complaints.
  if (access("/dev/snd", F_OK) != 0) SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, kBufferSamples) == 0) {
      Mix_AllocateChannels(kOverlappingEffects);
      int rate = 0, channels = 0;
      Uint16 format = 0;
      // The device may have opened with another format than the one asked for, and the tune has to
      // be mixed in the real one.
      Mix_QuerySpec(&rate, &format, &channels);
      player_ = std::make_unique<TunePlayer>(rate, format, channels);
      Mix_HookMusic(TunePlayer::Mix, player_.get());
      // Must come before Apply, which does nothing until the device is open.
      device_ = Device::Open;
      Apply();
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  engine::LogInfo(fmt::format("Playing without sound: {}", SDL_GetError()));
  return false;
}

void MixerAudio::Apply() const {
  if (device_ != Device::Open) return;
  constexpr float kHeadroom = 0.75f;  // the tune and two effects together must not clip
  // Full volume gives 96 of the mixer's 128.
  const int level = static_cast<int>(volume_ * kHeadroom * MIX_MAX_VOLUME);
  player_->SetLevel(level);
  Mix_Volume(kAnyChannel, level);
  // Two separate reasons hold the tune, so returning to the foreground does not resume music that
  // the game had paused.
  player_->SetHeld(suspended_ || musicPaused_);
  suspended_ ? Mix_Pause(kAnyChannel) : Mix_Resume(kAnyChannel);
}

void MixerAudio::SetSuspended(bool suspended) {
  suspended_ = suspended;
  Apply();
}

void MixerAudio::PlayMusic(const engine::AudioClipPtr& clip) {
  if (!clip) return;
  StopMusic();
  // Kept even if the device or the clip then fails, so IsMusicPlaying does not depend on either.
  tune_ = clip;
  if (!OpenDevice()) return;
  if (!player_->Play(clip)) return ReportDamaged(*clip);
  Apply();
}

void MixerAudio::PauseMusic() {
  musicPaused_ = true;
  Apply();
}

void MixerAudio::ResumeMusic() {
  musicPaused_ = false;
  Apply();
}

void MixerAudio::StopMusic() {
  if (player_) player_->Stop();
  tune_.reset();
  musicPaused_ = false;
}

void MixerAudio::PlayEffect(const engine::AudioClipPtr& clip) {
  // An effect asked for while suspended is dropped, not played later.
  if (!clip || suspended_ || !OpenDevice()) return;
  auto& chunk = effects_[clip->name];
  // SDL_TRUE makes the mixer free the stream. After a failed load the entry stays null, so the
  // next call tries again.
  if (!chunk) chunk.reset(Mix_LoadWAV_RW(Stream(*clip), SDL_TRUE));
  if (!chunk) return ReportDamaged(*clip);
  Mix_PlayChannel(kAnyChannel, chunk.get(), 0);  // with every channel busy, one more would not be heard
}

void MixerAudio::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}

}  // namespace host
