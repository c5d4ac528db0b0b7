#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"

namespace support {

// Collects what is logged while it lives, on any thread.
class LogWatch {
 public:
  LogWatch();

  bool Saw(std::string_view piece) const;
  std::vector<std::string> Exceptions() const;

 private:
  struct Lines;

  std::shared_ptr<Lines> lines_;
  base::Subscription subscription_;
};

// A logged exception fails the running test, unless one of these is alive.
class ExpectedExceptions : public LogWatch {
 public:
  ExpectedExceptions();
  ~ExpectedExceptions();

  static bool AnyAlive();
};

}  // namespace support
