#pragma once

#include "engine/render/draw_list.h"

namespace engine {

/// How soon the screen needs its next frame.
enum class Pace {
  Lively,  ///< at the frame rate
  Slow,    ///< at half of it: for a while nothing has moved faster than a pixel a frame, and nobody touched
  Still,   ///< when input comes: for a while nothing has changed, with game time stopped and no input
};

/// The farthest any corner moved from one picture to the next, in pixels; infinite when the pictures differ
/// in more than where things stand.
float Travel(const DrawList& before, const DrawList& after);

/// Watches the frames for the pace that the next one needs.
class Pacer {
 public:
  /// `travel` is how far the picture moved in this frame, which took `seconds`; `timeStopped` is whether game
  /// time stands still.
  Pace Next(bool input, float travel, float seconds, bool timeStopped);

 private:
  int slowFrames_ = 0;
  int stillFrames_ = 0;
};

}  // namespace engine
