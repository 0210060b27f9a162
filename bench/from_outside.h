#pragma once

#include <string>
#include <vector>

/// Figures of whole programs, taken as a user would see them.
namespace bench {

/// A program of the build folder that opens a window in the middle of DISPLAY.
struct Program {
  std::string name;
  std::vector<std::string> environment;
};

struct Launch {
  double firstFrameMs;  ///< the median, from starting the process until the X server shows its picture
  double stillCpuPercent;
  double peakMegabytes;
};

/// Starts the programs in turn, again and again, so that a busy moment of the machine falls on all alike.
/// Then leaves them alone until the game rests at its title.
std::vector<Launch> MeasureLaunches(const std::vector<Program>& programs);

/// Seconds for the script runner to play these files, one after the other.
double TimeScripts(const std::vector<std::string>& files);

}  // namespace bench
