/*
 * Pairs a node's movement with its flip-book: CatRun starts both and the end of the walk stops the
 * flip-book, while RunStop halts both midway.
 */
#include "levels/common/cat.h"

#include "engine/reflect/declare.h"
#include "engine/tween/tweens.h"
#include "game/boot/asset_bundle_manager.h"

namespace Brisel1 {

COMPONENT(Cat, Component) {
  FIELDS(m_PlayFrame);
  OPTIONAL_FIELDS(m_Image);
  HANDLERS(SetPos, ChangeSprite, SetStand);
}
COMPONENT(Cat2, Cat) {}

Tween Cat::CatRun(Vec2 pos, Seconds duration, Action endCall) {
  m_PlayFrame->Play();
  return tween::Move(node(), pos, duration).SetEase(Ease::Linear).OnComplete([this, endCall] {
    m_PlayFrame->Stop();
    if (endCall) endCall();
  });
}

void Cat::RunStop() {
  // A paused tween does not complete, so the flip-book has to be stopped here.
  tween::Pause(&node());
  m_PlayFrame->Stop();
}

void Cat::ChangeSprite(const std::string& AB_SpriteName) {
  if (m_Image) m_Image->ShowNative(LoadSprite(AB_SpriteName));
}

}  // namespace Brisel1
