/*
 * Chooses what the loudspeaker plays, and loads clips on first use. The current tune is remembered
 * apart from the player, so it can start later if sound is off now. The paused flag decides
 * whether the next PlayBGM() resumes or starts over. Turning sound off mutes the volume and does
 * not stop the music.
 */
#include "game/sound/sound_manager.h"

#include <utility>

#include "engine/app/app.h"
#include "engine/base/log.h"
#include "engine/reflect/declare.h"
#include "game/boot/asset_bundle_manager.h"
#include "game/data/game_data_manager.h"

namespace Brisel1 {

// ClipOf() loads clips by these exact names, and the string form of PlayEffect() parses them, so
// the spelling must match the assets.
ENUM(SoundName, Bgm_Normal, effect_button, effect_combi, effect_pickup, effect_use, effect_success,
     effect_failed, effect_ManSucces, effect_bigmom, effect_MouseMove, effect_BeatMouse, effect_PlantBreak,
     effect_wind, effect_Man, effect_ManCry, effect_light, effect_Impact, effect_fall, effect_Dog,
     effect_dogcry, effect_CarStart, effect_CarBrake, effect_ManSurprise, effect_GlassBroken, effect_Attack,
     effect_Chicken, effect_ChickenHurt, effect_Motor, effect_WomanAngry, effect_ManTrip, effect_ManDrop,
     effect_Colours, effect_FlyFire, effect_ManDisappoint, effect_ManStairsTired, effect_PorterSmoke,
     effect_StoneSmash, effect_ZombieAttack, effect_PorterAngry, effect_FastSound, effect_DoorOpen,
     effect_MotorHonk, effect_CarHonk, effect_DrinkWater, effect_Stretch, effect_ManTired);

namespace {

Audio& Speaker() { return App::Current().host().audio(); }

}  // namespace

AudioClipPtr SoundManager::ClipOf(SoundName name) {
  const auto [entry, isNew] = m_ACDic.try_emplace(name);
  AudioClipPtr& clip = entry->second;
  // Loads once per name, even if the result is null.
  if (isNew) {
    clip = AssetBundleManager::Instance().LoadAsset<AudioClip>(AssetBundleNames::sounds, EnumName(name));
  }
  return clip;
}

void SoundManager::PlayBGM(SoundName name) {
  const AudioClipPtr clip = ClipOf(name);
  const bool changed = std::exchange(tune_, clip) != clip;
  // The pause belonged to the old tune. After pausing X, asking for X resumes it, but asking for Y
  // starts Y afresh.
  if (changed) paused_ = false;
  if (!Speaker().IsMusicPlaying()) return PlayBGM();
  if (changed) Speaker().PlayMusic(tune_);
}

void SoundManager::PlayBGM() {
  if (!GameDataManager::IsOpenSound()) return;
  std::exchange(paused_, false) ? Speaker().ResumeMusic() : Speaker().PlayMusic(tune_);
}

void SoundManager::PauseBGM() {
  // Read before the music is paused. The |= keeps the flag through a second pause, when nothing is
  // playing any more.
  paused_ |= Speaker().IsMusicPlaying();
  Speaker().PauseMusic();
}

void SoundManager::StopBGM() {
  // Makes the next PlayBGM() start the tune again instead of resuming it.
  paused_ = false;
  Speaker().StopMusic();
}

void SoundManager::PlayEffect(SoundName name) {
  if (GameDataManager::IsOpenSound()) Speaker().PlayEffect(ClipOf(name));
}

void SoundManager::PlayEffect(const std::string& name) {
  if (!GameDataManager::IsOpenSound()) return;
  const std::optional<SoundName> member = ParseEnum<SoundName>(name);
  // An unknown name is logged and plays nothing; with sound off it is not even logged.
  member ? PlayEffect(*member) : LogError("There is no sound named " + name);
}

void SoundManager::StopSound() { Speaker().SetVolume(0); }
void SoundManager::StartSound() { Speaker().SetVolume(1); }

void SoundManager::ToggleSound() {
  const bool on = !GameDataManager::IsOpenSound();
  // Stored first, because PlayBGM() and PlayEffect() below read the preference.
  GameDataManager::SetIsOpenSound(on);
  if (!on) return StopSound();
  StartSound();
  PlayBGM(Bgm_Normal);
  PlayEffect(effect_button);
}

}  // namespace Brisel1
