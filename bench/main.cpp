// Prints the game's figures beside their aims and their floors: docs/performance.md.
#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "from_inside.h"
#include "from_outside.h"
#include "still_screen.h"
#include "support/x_server.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

constexpr int kRestarts = 200;

void PrintRow(std::string_view figure, std::string_view game, std::string_view aim,
              std::string_view floor = "", std::string_view leanFloor = "") {
  // Fixed widths line the columns up, and std::endl flushes, so a row is seen while the next
  // figure is still being measured.
  std::cout << fmt::format("| {:<45} | {:<22} | {:<30} | {:<8} | {:<10} |", figure, game, aim, floor,
                           leanFloor)
            << std::endl;
}

// Gives, for example, "under 30 s: met".
std::string Aim(std::string_view aim, bool holds) {
  return fmt::format("{}: {}", aim, holds ? "met" : "MISSED");
}
std::string Ms(double value) { return fmt::format("{:.0f} ms", value); }
std::string Mb(double value) { return fmt::format("{:.0f} MB", value); }
// Rounding is for print only, as the aims compare the full value: 1.52 prints as 1.5% and still
// misses "at most 1.5%".
std::string Percent(double value) { return fmt::format("{:.1f}%", value); }
// A value of "87 ms" in mission 5 becomes "87 ms (mission 5)".
std::string In(const Worst& worst, std::string_view value) {
  return fmt::format("{} (mission {})", value, worst.mission);
}

void ReportLaunchAndMemory(const fs::path& walkthroughs) {
  // The lean floor is the floor's own program, with SDL told by its environment to render in
  // software. The pause window is this benchmark, started again with the argument that main looks
  // for.
  const Program title{"doorstep"}, floorProgram{"bench_floor"},
      leanFloor{"bench_floor", {"SDL_RENDER_DRIVER=software", "SDL_FRAMEBUFFER_ACCELERATION=0"}},
      pauseWindow{"game_benchmark", {}, {kStillScreen}};
  // Results come back in the order of the programs, here and from MeasureRest, so the indices
  // below must follow any change to these lists.
  const std::vector<double> launches = TimeFirstFrames({title, floorProgram, leanFloor});
  // With a floor of 80 ms the game may take up to 100 ms.
  PrintRow("launch to first frame", Ms(launches[0]),
           Aim("at most 1.25 floors", launches[0] <= 1.25 * launches[1]), Ms(launches[1]), Ms(launches[2]));

  const std::vector<Rest> rests = MeasureRest({title, floorProgram, leanFloor, pauseWindow});
  const Rest &game = rests[0], &floor = rests[1], &lean = rests[2], &still = rests[3];
  PrintRow("CPU at the title", Percent(game.cpuPercent), Aim("at most 1.5%", game.cpuPercent <= 1.5),
           Percent(floor.cpuPercent), Percent(lean.cpuPercent));
  PrintRow("CPU on a still screen (pause, time stopped)", Percent(still.cpuPercent),
           Aim("at most 0.5%", still.cpuPercent <= 0.5), Percent(floor.cpuPercent), Percent(lean.cpuPercent));

  // The allowance is added to the floor's peak at rest: a floor of 60 MB and 40 MB more let a peak
  // of 100 MB pass.
  const auto reportPeak = [&](std::string_view figure, double peak, int allowance) {
    PrintRow(figure, Mb(peak),
             Aim(fmt::format("floor + {} MB", allowance), peak <= floor.peakMegabytes + allowance),
             Mb(floor.peakMegabytes), Mb(lean.peakMegabytes));
  };
  reportPeak("peak memory at the title", game.peakMegabytes, 40);
  reportPeak("peak memory over the campaign", PeakMegabytesPlaying(walkthroughs / "campaign.play"), 100);
}

void ReportMissions(const fs::path& walkthroughs) {
  const Worst frames = BusiestFrames(walkthroughs, 0.99);
  PrintRow("update and draw list, 99th percentile", In(frames, fmt::format("{:.2f} ms", frames.value)),
           Aim("under 0.5 ms", frames.value < 0.5));
  // Plays all the missions a second time; a share of 1 picks the largest sample. The row has no
  // aim.
  const Worst slowest = BusiestFrames(walkthroughs, 1);
  PrintRow("update and draw list, slowest frame", In(slowest, fmt::format("{:.1f} ms", slowest.value)), "");

  // The mission found here is also the one restarted below.
  const Worst opening = SlowestOpening();
  PrintRow("opening a mission, with its first frame", In(opening, Ms(opening.value)),
           Aim("under 100 ms", opening.value < 100));

  // The allocator's own lists waver by a little; the smallest leak, one block a restart, is 32 bytes each.
  const Growth growth = GrowthOverRestarts(opening.mission, kRestarts);
  // The limit is 32 * 200 = 6400 bytes, or 6.25 kB: growth of 6 kB passes and 7 kB misses. A
  // single node more misses too, while a shrinking heap is fine.
  PrintRow(fmt::format("{} restarts of that mission", kRestarts),
           fmt::format("{:+.0f} kB, {:+} nodes", growth.heapKilobytes, growth.nodes),
           Aim("no growth", growth.heapKilobytes * 1024 < 32 * kRestarts && growth.nodes <= 0));

  const Worst scene = CostliestScene();
  PrintRow("CPU on the liveliest opening scene", In(scene, Percent(scene.value)), "");
}

void ReportWalkthroughs(const fs::path& walkthroughs) {
  // Takes the scripts that lie directly in the folder, so campaign.play is played along with those
  // of the single missions.
  std::vector<std::string> files;
  for (const fs::path& file : fs::directory_iterator(walkthroughs)) {
    if (file.extension() == ".play") files.push_back(file);
  }
  const double seconds = TimeScripts(files);
  PrintRow("all walkthroughs, headless, one at a time", fmt::format("{:.1f} s", seconds),
           Aim("under 30 s", seconds < 30));
}

void Report() {
  // The server and the folder last until Report returns, and so through all the figures that use
  // them.
  const XServer server;
  const TempFolder home;
  // Set before the first program or window is opened, because the display and the drivers are
  // chosen from these variables at that time.
  setenv("DISPLAY", server.display().c_str(), 1);
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // sounds are decoded and mixed, though not heard

  PrintRow("figure", "the game", "aim", "floor", "lean floor");
  // Under the headings, this row makes the output a Markdown table.
  PrintRow("---", "---", "---", "---", "---");
  // Must come first: it reads the peak memory of this process, which never falls, so missions
  // played earlier would raise it.
  ReportLaunchAndMemory(WALKTHROUGHS);
  ReportMissions(WALKTHROUGHS);
  ReportWalkthroughs(WALKTHROUGHS);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
  // Checked before anything is measured, or the copy started for the pause window would begin a
  // whole benchmark of its own.
  if (argc == 2 && std::string_view(argv[1]) == bench::kStillScreen) return bench::PlayStillScreen();
  try {
    bench::Report();
    return EXIT_SUCCESS;
  } catch (const std::exception& failure) {
    // Errors go to the error stream, apart from the table; rows printed before the failure remain.
    std::cerr << "benchmark: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
