/*
 * Starts built programs as processes of their own and measures them from outside. The first
 * picture is found by polling a pixel of the X server, processor time and memory are read by
 * process id, and scripts are timed until their runner exits. Start puts each process into a list
 * of the caller, which owns it for as long as the measurement lasts.
 */
#include "from_outside.h"

#include <chrono>
#include <list>
#include <memory>
#include <stdexcept>
#include <thread>

#include "meters.h"
#include "support/window_test.h"

// Last, because its macros take common words.
#include <X11/Xutil.h>

namespace bench {
namespace {

using namespace std::chrono_literals;

// An odd number, so the median is a real sample: the eighth of 15.
constexpr int kLaunches = 15;
constexpr auto kUntilTheyRest = 15s;
constexpr auto kWatchedFor = 10s;

/// Watches the middle of the screen, which is black until a window has a picture there.
class Eye {
 public:
  void AwaitPicture() const { Await(true); }
  void AwaitBlack() const { Await(false); }

 private:
  // Polls about every 250 microseconds, which limits how finely a launch is timed. After 30 s it
  // throws, so a program that never shows a picture cannot hold up the benchmark forever.
  void Await(bool picture) const {
    constexpr double kPatienceMs = 30'000;
    for (const double start = Milliseconds(); SeesPicture() != picture; std::this_thread::sleep_for(250us)) {
      if (Milliseconds() - start > kPatienceMs) throw std::runtime_error("A window does not come or go");
    }
  }

  bool SeesPicture() const {
    XImage* image = XGetImage(display_.get(), DefaultRootWindow(display_.get()), XServer::kWidth / 2,
                              XServer::kHeight / 2, 1, 1, AllPlanes, ZPixmap);
    // The mask keeps the 24 bits of colour: 0xFF000000 counts as black, 0xFFFAF0 as a picture.
    const bool black = (XGetPixel(image, 0, 0) & 0xFFFFFF) == 0;
    XDestroyImage(image);
    return !black;
  }

  // With nullptr Xlib takes the display from DISPLAY, which must be set before an Eye is made.
  std::unique_ptr<Display, decltype(&XCloseDisplay)> display_{XOpenDisplay(nullptr), XCloseDisplay};
};

// The reference stays valid while more programs are added, because a list does not move its
// elements.
Process& Start(const Program& program, std::list<Process>& running) {
  std::vector<std::string> command{BuiltProgram(program.name)};
  command.insert(command.end(), program.arguments.begin(), program.arguments.end());
  return running.emplace_back(command, program.environment);
}

double TimeFirstFrame(const Program& program, const Eye& eye) {
  std::list<Process> running;
  // A window left from the launch before would pass for this program's picture, so the clock
  // starts only once the middle is black.
  eye.AwaitBlack();
  const double start = Milliseconds();
  Start(program, running);
  eye.AwaitPicture();
  // The time is computed before the list is destroyed, so ending the process is not part of it.
  return Milliseconds() - start;
}

}  // namespace

std::vector<double> TimeFirstFrames(const std::vector<Program>& programs) {
  const Eye eye;
  std::vector<std::vector<double>> times(programs.size());
  for (int round = 0; round < kLaunches; ++round) {
    for (std::size_t i = 0; i < programs.size(); ++i) times[i].push_back(TimeFirstFrame(programs[i], eye));
  }
  std::vector<double> medians;
  for (const std::vector<double>& samples : times) medians.push_back(Percentile(samples, 0.5));
  return medians;
}

std::vector<Rest> MeasureRest(const std::vector<Program>& programs) {
  std::list<Process> running;
  std::vector<pid_t> ids;
  for (const Program& program : programs) ids.push_back(Start(program, running).id());
  std::this_thread::sleep_for(kUntilTheyRest);
  std::vector<double> cpuBefore;
  for (const pid_t id : ids) cpuBefore.push_back(CpuMilliseconds(id));
  const double start = Milliseconds();
  std::this_thread::sleep_for(kWatchedFor);

  std::vector<Rest> rests;
  for (std::size_t i = 0; i < programs.size(); ++i) {
    // Each program is divided by the real time up to its own reading, not by the nominal 10 s: 50
    // ms in 10,000 ms is 0.5 percent.
    const double share = (CpuMilliseconds(ids[i]) - cpuBefore[i]) / (Milliseconds() - start);
    rests.push_back({100 * share, PeakMegabytes(ids[i])});
  }
  return rests;
}

double TimeScripts(const std::vector<std::string>& files) {
  std::vector<std::string> command{BuiltProgram("playtest"), "-j", "1"};
  command.insert(command.end(), files.begin(), files.end());
  const double start = Milliseconds();
  Process runner(command);
  // A failed play gives no time; what the runner printed becomes the error.
  if (runner.Wait() != 0) throw std::runtime_error(runner.Output());
  return (Milliseconds() - start) / 1000;
}

}  // namespace bench
