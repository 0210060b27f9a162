#pragma once

#include <string>

#include "core/namespaces.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Zelvik {

/// Holds the place of a vendor's audio player, which only that vendor's mini-game builds have. It keeps its
/// settings and fades its volume, but makes no sound.
class OppoAudioSource : public Component {
 public:
  float volume() const { return _volume; }
  void SetVolume(float value) { _volume = value; }
  bool loop() const { return _loop; }
  void set_loop(bool value) { _loop = value; }

  Tween DOFade(float endValue, float duration);
  /// Ends its fades; with `complete`, at their end values.
  void DOKill(bool complete = false);

  // These are addressed to the vendor's player.
  void CreateAudio() {}
  void doPlay() {}
  void SetLoop(bool /*isLoop*/) {}
  void Play(const std::string& /*soundName*/ = {}) {}
  void Pause() {}
  void Stop() {}
  void Destroy() {}

  std::string soundName;
  bool _loop = false;
  bool isPlaying = false;
  Action onEnded;
  float _volume = 1;
  bool isCanPlay = false;
};

}  // namespace Zelvik
