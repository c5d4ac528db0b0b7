#pragma once

namespace platform {

// Drops what is written to standard error while it lives. The system's display and sound libraries
// print there about every device they try and miss; the game says what matters in its own words.
// For start-up only, as it drops the log of other threads too.
class QuietProbe {
 public:
  QuietProbe();
  ~QuietProbe();
  QuietProbe(const QuietProbe&) = delete;
  QuietProbe& operator=(const QuietProbe&) = delete;

 private:
  int standard_error_;
};

}  // namespace platform
