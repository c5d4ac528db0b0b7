/*
 * Reads processor clocks and the kernel's status text of a process, and picks percentiles from
 * lists of times.
 */
#include "bench/measures.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

namespace bench {

Seconds ProcessorTime(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

Seconds Percentile(std::vector<Seconds> times, int percent) {
  std::ranges::sort(times);
  // Five times at 50 percent give index 250 / 100 = 2, the middle one. At 100 percent the index is
  // held to the last, and an empty list throws.
  return times.at(std::min(times.size() * percent / 100, times.size() - 1));
}

Memory MemoryOf(pid_t process) {
  Memory memory;
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    const auto read = [&](std::string_view label, double& megabytes) {
      // The kernel writes kilobytes; stod skips the blanks before the number and stops at the
      // unit.
      if (line.starts_with(label)) megabytes = std::stod(line.substr(label.size())) / 1024;
    };
    read("VmRSS:", memory.now);
    read("VmHWM:", memory.peak);
    read("RssAnon:", memory.own);
  }
  return memory;
}

}  // namespace bench
