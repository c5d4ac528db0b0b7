/*
 * Checks how networks are named, ordered and merged, and how the manager repeats its scan. The
 * merge tests call the base class directly; the scan test runs a manager on a worker and moves
 * time by a manual clock. Both count events through Heard, so a missing and a surplus notification
 * are equally visible.
 */
#include <gtest/gtest.h>

#include <atomic>

#include "../worker.h"
#include "base/clock.h"
#include "xmpp/base/async_socket.h"
#include "xmpp/network/network_manager.h"

namespace xmpp {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<Network> Net(std::string name, std::uint32_t ip, std::uint32_t gateway = 0) {
  return std::make_shared<Network>(std::move(name), "wifi adapter 2", ip, gateway);
}

// Counts a manager's events for as long as it lives. The counters are atomic because events raised
// on the worker are read by the test's thread, and the subscriptions, declared last, are dropped
// before the counters.
struct Heard {
  explicit Heard(NetworkManagerBase& manager) {
    hearing += manager.NetworksChanged.Subscribe([this] { ++changes; });
    hearing += manager.NetworkError.Subscribe([this] { ++errors; });
  }
  std::atomic<int> changes = 0, errors = 0;
  base::Subscriptions hearing;
};

TEST(Network, NamesItselfByItsDescriptionsFirstWord) {
  // The first octet is the highest byte: 0x7F is 127, so 0x7F000001 reads 127.0.0.1.
  EXPECT_EQ(Network("My", "des", 0x7F000001, 0).ToString(), "Net[des:127.0.0.1]");
  EXPECT_EQ(Net("w", BasicNetworkManager::StringToIp("10.0.0.5"))->ToString(),
            "Net[wifi:10.0.0.5]");
  EXPECT_EQ(BasicNetworkManager::StringToIp("127.0.0.1"), 0x7F000001U);
  // The addresses are equal, so the names decide the order.
  EXPECT_LT(Net("a", 1)->CompareTo(*Net("b", 1)), 0);
  EXPECT_THROW(Host::GetHostName(), NotSupported);
}

TEST(NetworkManagerBase, MergesInPlaceAndKeepsWhatIsMissing) {
  NetworkManagerBase manager;
  Heard heard(manager);
  manager.MergeNetworkList({Net("b", 2), Net("a", 1)}, false);
  ASSERT_EQ(manager.GetNetworks().size(), 2U);
  EXPECT_EQ(manager.GetNetworks()[0]->Name(), "a");
  EXPECT_EQ(heard.changes, 1);
  const std::shared_ptr<Network> a = manager.GetNetworks()[0];

  // The same networks in another order are no change; with true, below, even an unchanged list is
  // announced.
  manager.MergeNetworkList({Net("a", 1), Net("b", 2)}, false);
  EXPECT_EQ(heard.changes, 1);
  manager.MergeNetworkList({Net("a", 1), Net("b", 2)}, true);
  EXPECT_EQ(heard.changes, 2);

  // A new gateway counts as a change, but it is written into the existing object, so pointers held
  // by others stay valid.
  manager.MergeNetworkList({Net("a", 1, 9), Net("b", 2)}, false);
  EXPECT_EQ(heard.changes, 3);
  EXPECT_EQ(manager.GetNetworks()[0], a);
  EXPECT_EQ(a->gateway_ip(), 9U);

  // "c" comes in at its sorted place; "b", missing from the scan, stays.
  manager.MergeNetworkList({Net("a", 1, 9), Net("c", 3)}, false);
  EXPECT_EQ(heard.changes, 4);
  std::vector<std::string> names;
  for (const auto& network : manager.GetNetworks()) names.push_back(network->Name());
  EXPECT_EQ(names, (std::vector<std::string>{"a", "c", "b"}));
}

TEST(BasicNetworkManager, ScansEveryTwoSecondsAndNotifiesOnlyTheFirstTime) {
  base::ManualClock clock;
  Worker worker;
  std::atomic<bool> available = true;
  std::atomic<int> scans = 0;
  auto manager = std::make_unique<BasicNetworkManager>([&] {
    ++scans;
    return available.load();
  });
  Heard heard(*manager);
  worker.Run([&] { manager->StartUpdating(); });
  worker.Await([&] { return scans == 1; });
  EXPECT_EQ(heard.changes, 1);
  ASSERT_EQ(manager->GetNetworks().size(), 1U);
  EXPECT_EQ(manager->GetNetworks()[0]->ToString(), "Net[des:127.0.0.1]");

  clock.Advance(2s);
  worker.Await([&] { return scans == 2; });
  EXPECT_EQ(heard.changes, 1);

  available = false;
  // A failed scan raises an error and leaves the known network in the list.
  clock.Advance(2s);
  worker.Await([&] { return scans == 3; });
  EXPECT_EQ(heard.errors, 1);
  EXPECT_EQ(manager->GetNetworks().size(), 1U);

  // A restart within the interval runs one cycle, not two, and notifies again.
  available = true;
  // No time has passed since the third scan, so a surviving old cycle would fall due together with
  // the new one and make six scans instead of five.
  worker.Run([&] {
    manager->StopUpdating();
    manager->StartUpdating();
  });
  worker.Await([&] { return scans == 4; });
  EXPECT_EQ(heard.changes, 2);
  clock.Advance(2s);
  worker.Await([&] { return scans == 5; });
  clock.Advance(1s);
  worker.Settle();
  EXPECT_EQ(scans, 5);

  worker.Run([&] { manager->StopUpdating(); });
  clock.Advance(5s);
  worker.Settle();
  EXPECT_EQ(scans, 5);
  // The manager is destroyed in the same block that starts it. The first scan must not have run
  // yet, nor may it run afterwards.
  worker.Run([&] {
    manager->StartUpdating();
    manager.reset();
  });
  clock.Advance(5s);
  worker.Settle();
  EXPECT_EQ(scans, 5);
}

}  // namespace
}  // namespace xmpp
