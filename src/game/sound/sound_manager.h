#pragma once

#include <map>
#include <string>

#include "engine/assets/asset_fwd.h"
#include "game/boot/boot_component.h"
#include "game/sound/sound_name.h"

namespace Brisel1 {

/// The tune and the effects. While the player has sound off, nothing starts.
class SoundManager : public BootComponent<SoundManager> {
 public:
  void Init() { StartSound(); }

  /// A tune that is playing already is not restarted.
  void PlayBGM(SoundName name);
  void PlayBGM();
  void PauseBGM();
  void StopBGM();

  void PlayEffect(SoundName name);
  void PlayEffect(const std::string& name);

  // Mute and unmute.
  void StopSound();
  void StartSound();
  /// What every sound button does: turns the preference over, and the loudspeaker with it.
  void ToggleSound();

 private:
  AudioClipPtr ClipOf(SoundName name);

  std::map<SoundName, AudioClipPtr> m_ACDic;
  AudioClipPtr tune_;
  bool paused_ = false;
};

/// Plays the effects together.
template <class... Names>
void Play(SoundName effect, Names... more) {
  for (const SoundName name : {effect, more...}) SoundManager::Instance().PlayEffect(name);
}

}  // namespace Brisel1
