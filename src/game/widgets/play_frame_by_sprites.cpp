/*
 * Plays a list of sprites on an Image by way of a routine. Play notes the sprite to come back to
 * and starts AnimStart, which waits out the delay, shows one sprite per m_PlaySpd and calls End
 * after the last pass. Stop halts the routine and restores the sprite.
 */
#include "game/widgets/play_frame_by_sprites.h"

#include <algorithm>

#include "engine/reflect/declare.h"

namespace Brisel1 {

ENUM(PlayFrameType, Forward, PingPong);
ENUM(PlayFrameEndType, None, Disable, Destroy);
COMPONENT(PlayFrameBySprites, Component) {
  FIELDS(m_SpriteList, m_PlayType, m_EndType, m_PlaySpd, m_PlayOnEnable, m_Delay, m_RepeatTime);
  OPTIONAL_FIELDS(m_MyImage);
  HANDLERS(Play, Stop, End);
}

Image& PlayFrameBySprites::MyImage() {
  if (!m_MyImage) m_MyImage = node().GetComponent<Image>();
  return *m_MyImage;
}

void PlayFrameBySprites::OnEnable() {
  if (m_PlayOnEnable) Play();
}

void PlayFrameBySprites::Play() {
  // A second call must not take one of the frames for the picture to come back to.
  if (!playing_.IsRunning()) initSprite = MyImage().sprite;
  playing_.Stop();
  playing_ = AnimStart();
}

void PlayFrameBySprites::Stop() {
  playing_.Stop();
  if (m_Delay > 0s) MyImage().SetEnabled(true);  // it may still be hidden for the delay
  if (initSprite) MyImage().ShowNative(initSprite);
}

void PlayFrameBySprites::End() {
  if (m_EndType == PlayFrameEndType::Destroy) node().Destroy();
  if (m_EndType == PlayFrameEndType::Disable) SetActive(false);
}

Routine PlayFrameBySprites::AnimStart() {
  if (m_Delay > 0s) {
    MyImage().SetEnabled(false);
    co_await m_Delay;
    MyImage().SetEnabled(true);
  }
  const int count = static_cast<int>(m_SpriteList.size());
  int index = 0, direction = 1;
  // A negative number is never lowered and so runs for ever; an empty list goes straight on to
  // End.
  for (int left = m_RepeatTime; left != 0 && count > 0;) {
    MyImage().ShowNative(m_SpriteList[index]);
    if (index + direction >= 0 && index + direction < count) {
      index += direction;
    } else {
      if (left > 0) --left;
      if (m_PlayType == PlayFrameType::PingPong) direction = -direction;
      // Three sprites back and forth show 0, 1, 2, 1, 0, and each turn takes one from left, so
      // m_RepeatTime 2 ends there. The clamp keeps a single sprite at 0.
      index = m_PlayType == PlayFrameType::PingPong ? std::clamp(index + direction, 0, count - 1) : 0;
    }
    co_await m_PlaySpd;
  }
  End();
}

}  // namespace Brisel1
