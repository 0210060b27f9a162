#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/time/routine.h"
#include "engine/ui/image.h"

namespace Brisel1 {

enum class PlayFrameType { Forward, PingPong };
enum class PlayFrameEndType { None, Disable, Destroy };

/// A flip-book: it shows its sprites in turn, each at its own size.
class PlayFrameBySprites : public Component {
 public:
  Ref<Image> m_MyImage;  ///< its node's own, unless set
  std::vector<SpritePtr> m_SpriteList;
  PlayFrameType m_PlayType = PlayFrameType::Forward;
  PlayFrameEndType m_EndType = PlayFrameEndType::None;
  Seconds m_PlaySpd = 0.1s;  ///< per frame
  bool m_PlayOnEnable = true;
  Seconds m_Delay = 0s;
  int m_RepeatTime = -1;  ///< passes, or turns when it goes back and forth; -1 for ever

  void Play();
  /// Brings back the sprite that showed before `Play`.
  void Stop();
  void End();
  Node& GetRectTransform() { return MyImage().node(); }

  void OnEnable() override;
  void OnDisable() override { playing_.Stop(); }

 private:
  Image& MyImage();
  Routine AnimStart();

  SpritePtr initSprite;
  Routine playing_;
};

}  // namespace Brisel1
