#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "game/widgets/play_frame_by_sprites.h"

namespace Brisel1 {

/// An actor that walks: its node moves while its flip-book plays.
class Cat : public Component {
 public:
  Ref<PlayFrameBySprites> m_PlayFrame;
  Ref<Image> m_Image;

  /// Walks in a straight line. Await the result, or give it `endCall`.
  Tween CatRun(Vec2 pos, Seconds duration, Action endCall = {});
  /// Stops where it is. The walk never ends, and whoever waits for it waits for ever.
  void RunStop();
  void SetPos(Vec2 pos) { node().position = pos; }
  void ChangeSprite(const std::string& AB_SpriteName);
  virtual void SetStand() { ChangeSprite("CatM2_01_0023_猫"); }
};

/// The same with another standing picture.
class Cat2 : public Cat {
 public:
  void SetStand() override { ChangeSprite("CatM2_01_0019_野猫"); }
};

}  // namespace Brisel1
