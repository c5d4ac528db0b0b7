/*
 * Answers whether a server can be reached by looking for a network interface that is up, running
 * and not loopback. ReportChanges polls IsReachable, which scans the interfaces anew at most once
 * a second, and raises Changed when the answer flips.
 */
#include "platform/reachability.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <string>
#include <utility>

#include "base/clock.h"
#include "base/text.h"

namespace platform {
namespace {

bool IsLoopback(std::string_view host) {
  in_addr address{};
  if (inet_pton(AF_INET, std::string(host).c_str(), &address) == 1) {
    return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
  }
  return host == "::1" || base::EqualsIgnoreCase(host, "localhost");
}

bool LeadsOutside(const ifaddrs& interface) {
  // getifaddrs lists interfaces without an address too, with a null pointer here.
  if (!interface.ifa_addr) return false;
  const auto family = interface.ifa_addr->sa_family;
  const auto state = interface.ifa_flags & (IFF_UP | IFF_RUNNING | IFF_LOOPBACK);
  return (family == AF_INET || family == AF_INET6) && state == (IFF_UP | IFF_RUNNING);
}

bool AnyInterfaceLeadsOutside() {
  ifaddrs* first = nullptr;
  // When the system will not say, trying to connect is the better guess.
  if (getifaddrs(&first) != 0) return true;
  bool found = false;
  for (const ifaddrs* each = first; each && !found; each = each->ifa_next) {
    found = LeadsOutside(*each);
  }
  freeifaddrs(first);
  return found;
}

class InterfaceWatch : public Reachability {
 public:
  explicit InterfaceWatch(bool reachable) : Reachability(reachable), reachable_(reachable) {}

  bool IsReachable() override {
    if (base::Monotonic() - looked_at_ >= kLookInterval) {
      looked_at_ = base::Monotonic();
      reachable_ = AnyInterfaceLeadsOutside();
    }
    return reachable_;
  }

 private:
  static constexpr auto kLookInterval = std::chrono::seconds(1);

  bool reachable_;
  // Starts at the present, since the constructor is handed a fresh answer; the first scan waits a
  // full interval.
  base::Milliseconds looked_at_ = base::Monotonic();
};

}  // namespace

void Reachability::ReportChanges() {
  const bool reachable = IsReachable();
  // The new answer is stored before the signal goes out, so a handler that asks again sees no
  // second change.
  if (std::exchange(reported_, reachable) != reachable) Changed.Raise(reachable);
}

std::unique_ptr<Reachability> MakeDesktopReachability(std::string_view server_host) {
  if (IsLoopback(server_host)) return std::make_unique<SwitchedReachability>(true);
  return std::make_unique<InterfaceWatch>(AnyInterfaceLeadsOutside());
}

}  // namespace platform
