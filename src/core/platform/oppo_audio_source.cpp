/*
 * Registers the component's fields and fades its volume with a tween that is bound to the
 * component, by which DOKill finds it.
 */
#include "core/platform/oppo_audio_source.h"

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"

namespace Zelvik {

COMPONENT(OppoAudioSource, Component) { FIELDS(soundName, _loop, isPlaying, _volume, isCanPlay); }

Tween OppoAudioSource::DOFade(float endValue, float duration) {
  return tween::To(*this, _volume, endValue, Seconds(duration));
}

void OppoAudioSource::DOKill(bool complete) {
  // Comes before Kill, because a killed tween can no longer be brought to its end value.
  if (complete) tween::Complete(this);
  tween::Kill(this);
}

}  // namespace Zelvik
