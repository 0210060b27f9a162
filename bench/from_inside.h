#pragma once

#include <filesystem>

/// Figures of the game as it runs in this process, in a window on DISPLAY.
namespace bench {

/// The highest figure among the missions.
struct Worst {
  double value = 0;
  int mission = 0;  ///< its play position
};

struct Growth {
  double heapKilobytes;
  long nodes;
};

/// This process's peak after playing the script, so it must come before the other figures.
double PeakMegabytesPlaying(const std::filesystem::path& script);

/// Milliseconds from the title, with none of the mission's pictures decoded, to its first frame in the
/// window.
Worst SlowestOpening();

/// Percent of a core for sixty frames a second, drawn, while the player only looks at the opening scene.
Worst CostliestScene();

/// Milliseconds of update and draw list at this percentile (0 to 1) of a visit to each mission: ten seconds
/// of looking at it, and then its walkthrough, which taps as fast as the game allows.
Worst BusiestFrames(const std::filesystem::path& walkthroughs, double share);

Growth GrowthOverRestarts(int mission, int restarts);

}  // namespace bench
