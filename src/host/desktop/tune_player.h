#pragma once

#include <SDL_audio.h>

#include <memory>
#include <mutex>
#include <vector>

#include "engine/assets/asset_types.h"

namespace host {

/// Streams the tune into the mixer's music hook, looping. It decodes about a second at once: woken for each
/// of the device's short buffers, the decoder would find its tables gone from the cache and take three times
/// as long.
class TunePlayer {
 public:
  /// For a device of this rate, sample format and number of channels.
  TunePlayer(int rate, SDL_AudioFormat format, int channels);
  ~TunePlayer();

  /// Starts the clip from its beginning; false, with SDL's error set, if it is no Ogg Vorbis stream.
  bool Play(engine::AudioClipPtr clip);
  void Stop();
  /// A held tune keeps its place and is silent.
  void SetHeld(bool held);
  /// From 0 to MIX_MAX_VOLUME.
  void SetLevel(int level);

  bool IsPlaying() const;
  bool IsHeld() const;
  int Level() const;

  /// Adds the tune's next `length` bytes to `out`. The mixer's thread calls this through `Mix`.
  void MixInto(Uint8* out, int length);
  static void SDLCALL Mix(void* player, Uint8* out, int length);

 private:
  struct Decoder;

  /// Decodes the next batch; false when the stream is damaged or holds no sound.
  bool DecodeBatch();

  const int rate_;
  const SDL_AudioFormat format_;
  const int channels_;
  mutable std::mutex lock_;  ///< between the game's thread and the mixer's
  std::unique_ptr<Decoder> decoder_;
  std::vector<Uint8> mixed_;  ///< what one call takes out of the converter
  bool held_ = false;
  int level_ = 0;
};

}  // namespace host
