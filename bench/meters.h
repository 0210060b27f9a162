#pragma once

#include <sys/types.h>

#include <vector>

namespace bench {

/// Real time, from some moment in the past.
double Milliseconds();

// Of a process that still runs, with all its threads.
double CpuMilliseconds(pid_t process);
double PeakMegabytes(pid_t process);

/// What this process has allocated and not freed.
double HeapKilobytes();

/// The value that this share of the samples, from 0 to 1, does not exceed.
double Percentile(std::vector<double> samples, double share);

}  // namespace bench
