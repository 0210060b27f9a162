#pragma once

#include <vector>

#include "engine/assets/asset_fwd.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace engine {

/// Keyframes of one node. Each list that is given animates one property; the others are left alone.
class Track {
 public:
  Ref<Node> node;  ///< empty: the animator's own

  // Added to the pose that the template gave the node ...
  std::vector<float> x, y, rotation;
  // ... and multiplying it.
  std::vector<float> scale, scaleX, scaleY;
  /// Of the node's canvas group, or else of its graphic.
  std::vector<float> alpha;
  /// Sprites of the node's image, each at its own size and for an equal share of `time`.
  std::vector<SpritePtr> frames;

  /// Seconds from the first key to the last, which are spread evenly. 0: the clip's length, or 1 when idle.
  float time = 0;
  /// In place of `time`: the second of each key.
  std::vector<float> times;
  /// In a clip the track starts this much later; when idle it lags by this much.
  float delay = 0;
  Ease ease = Ease::InOutSine;  ///< from each key to the next
  /// When idle, it goes there and back instead of starting over. Frames always start over.
  bool swing = true;

  /// Takes the node's present pose as the one that the keys refer to.
  void Bind(Node& fallback);
  void ShowIdle(double seconds) const;
  void ShowInClip(float seconds, float clipLength) const;

 private:
  float Length(float fallback) const;
  float KeyAt(float seconds, float length, std::size_t keys) const;
  void ShowValues(float seconds, float length) const;
  void ShowFrame(float seconds, float length) const;

  Vec2 restPosition_, restScale_;
  float restRotation_ = 0;
};

}  // namespace engine
