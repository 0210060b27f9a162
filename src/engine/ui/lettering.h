#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class Outline;
class Typeface;

/// The pictures of a laid-out text, kept at the scale at which it shows on the screen.
class Lettering {
 public:
  /// A piece of a line in one colour.
  struct Run {
    std::string utf8;
    std::optional<Color> color;
    Vec2 start;  ///< of its baseline, in canvas units from the text's origin
    float width;
  };

  void Set(std::shared_ptr<Typeface> face, float fontSize, std::vector<Run> runs);
  /// `color` is for the runs without one; its alpha holds for all. `outline` may be null.
  void Paint(const Painter& painter, Vec2 origin, Color color, const Outline* outline);

 private:
  struct Picture {
    Rect area;  ///< in its own pixels from the start of the baseline
    std::unique_ptr<Texture> letters, rim;
  };

  float ChooseScale(float shown);
  Picture MakePicture(const Run& run) const;

  std::shared_ptr<Typeface> face_;
  float fontSize_ = 0;
  std::vector<Run> runs_;
  std::vector<Picture> pictures_;  ///< one for each run, or none yet
  float scale_ = 0;                ///< their pixels per canvas unit
  float rimWidth_ = 0;
  float lastShown_ = 0;
};

}  // namespace engine
