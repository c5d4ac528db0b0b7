// Whether the device has a network. Main thread only.
#pragma once

#include <memory>
#include <string_view>

#include "base/signal.h"

namespace platform {

class Reachability {
 public:
  virtual ~Reachability() = default;

  virtual bool IsReachable() = 0;

  // Raises Changed when the answer differs from that of the call before. The hub calls it once a
  // frame.
  void ReportChanges();

  base::Signal<bool> Changed;

 protected:
  explicit Reachability(bool reachable) : reported_(reachable) {}

 private:
  bool reported_;
};

// A network that is there, or not, until it is switched.
class SwitchedReachability : public Reachability {
 public:
  explicit SwitchedReachability(bool reachable) : Reachability(reachable), reachable_(reachable) {}

  bool IsReachable() override { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};

// Follows the machine's network interfaces, but a server on loopback is always in reach.
// To play offline, provide a SwitchedReachability(false) instead.
std::unique_ptr<Reachability> MakeDesktopReachability(std::string_view server_host);

}  // namespace platform
