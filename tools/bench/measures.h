// Clocks, percentiles and memory, as every section of the benchmark reads them.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

Seconds ProcessorTime(clockid_t clock);

Seconds Percentile(std::vector<Seconds> times, int percent);
inline Seconds Median(const std::vector<Seconds>& times) { return Percentile(times, 50); }

// What a process has in memory, in megabytes, with the pages of the libraries that it shares.
struct Memory {
  double now = 0;
  double peak = 0;
  double own = 0;  // The part of `now` that is no file's.
};

Memory MemoryOf(pid_t process);

}  // namespace bench
