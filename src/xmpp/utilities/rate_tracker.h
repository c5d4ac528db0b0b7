// Counts units, such as bytes, and reports how many came each second, on the stack's clock.
#pragma once

#include <cstdint>

namespace xmpp {

class RateTracker {
 public:
  void Update(std::uint32_t units) { total_units_ += units; }
  std::uint32_t total_units() const { return total_units_; }
  // The rate over the whole seconds since the last step; the units of the part second carry over.
  // It moves once at least a second has passed.
  std::uint32_t units_second();

 private:
  static constexpr std::uint32_t kNoStep = 0xFFFFFFFF;

  std::uint32_t total_units_ = 0;
  std::uint32_t units_second_ = 0;
  std::uint32_t last_units_second_time_ = kNoStep;
  std::uint32_t last_units_second_calc_ = 0;
};

}  // namespace xmpp
