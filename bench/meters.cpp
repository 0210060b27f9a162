/*
 * Reads the system's clocks, the kernel's process status and the allocator's totals, and picks
 * percentiles from samples.
 */
#include "meters.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <string>

#include "engine/storage/files.h"

namespace bench {
namespace {

double Read(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // 2 s and 500,000 ns give 2000.5 ms.
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double Milliseconds() { return Read(CLOCK_MONOTONIC); }

double CpuMilliseconds(pid_t process) {
  clockid_t clock;
  if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("A measured program has ended");
  return Read(clock);
}

double PeakMegabytes(pid_t process) {
  const std::string label = "VmHWM:";
  const std::string status = engine::ReadWholeFile(fmt::format("/proc/{}/status", process));
  const std::size_t place = status.find(label);
  // A process that has ended but was not yet waited for still has a status, without this entry.
  if (place == status.npos) throw std::runtime_error("A measured program has ended");
  // The number is in kB, and stod stops at the unit: "51200 kB" gives 50.
  return std::stod(status.substr(place + label.size())) / 1024;
}

double HeapKilobytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped outside the heap and counted apart, hence the sum.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  // The nearest rank: for 1001 samples a share of 0.99 takes index 990.
  return samples.at(std::lround(share * static_cast<double>(samples.size() - 1)));
}

}  // namespace bench
