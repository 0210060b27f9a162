#pragma once

#include <string>
#include <vector>

/// Figures of whole programs, taken as a user would see them.
namespace bench {

/// A program of the build folder that opens a window in the middle of DISPLAY.
struct Program {
  std::string name;
  std::vector<std::string> environment;
  std::vector<std::string> arguments;
};

/// The median, in milliseconds, from starting the process until the X server shows its picture. Each program
/// starts in turn, again and again, so that a busy moment of the machine falls on all alike.
std::vector<double> TimeFirstFrames(const std::vector<Program>& programs);

struct Rest {
  double cpuPercent;  ///< of one core, with all the programs running side by side
  double peakMegabytes;
};

/// Starts the programs together, leaves them alone until they rest, and watches them.
std::vector<Rest> MeasureRest(const std::vector<Program>& programs);

/// Seconds for the script runner to play these files, one after the other.
double TimeScripts(const std::vector<std::string>& files);

}  // namespace bench
