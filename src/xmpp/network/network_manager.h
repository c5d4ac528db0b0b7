// The list of the device's networks, merged from scan to scan, with an event when it changes. The
// scan names no real interface: it reports one loopback network, and succeeds while the device
// has a network.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/signal.h"
#include "xmpp/base/message.h"

namespace xmpp {

class TalkThread;

class Network {
 public:
  // Addresses with their first octet in the most significant byte.
  Network(std::string name, std::string description, std::uint32_t ip, std::uint32_t gateway_ip)
      : name_(std::move(name)),
        description_(std::move(description)),
        ip_(ip),
        gateway_ip_(gateway_ip) {}

  const std::string& Name() const { return name_; }
  const std::string& Description() const { return description_; }
  std::uint32_t ip() const { return ip_; }
  void set_ip(std::uint32_t ip) { ip_ = ip; }
  std::uint32_t gateway_ip() const { return gateway_ip_; }
  void set_gateway_ip(std::uint32_t ip) { gateway_ip_ = ip; }
  bool ignored() const { return ignored_; }
  void set_ignored(bool ignored) { ignored_ = ignored; }

  // "Net[", the description's first word, ":", the IP, "]".
  std::string ToString() const;
  // By name.
  int CompareTo(const Network& other) const { return name_.compare(other.name_); }

 private:
  std::string name_;
  std::string description_;
  std::uint32_t ip_;
  std::uint32_t gateway_ip_;
  bool ignored_ = false;
};

using NetworkList = std::vector<std::shared_ptr<Network>>;

class NetworkManagerBase {
 public:
  virtual ~NetworkManagerBase() = default;

  // The manager's own list, in the order first seen.
  const NetworkList& GetNetworks() const { return networks_; }
  // Updates the networks known by name in place and adds the new ones; none is removed.
  // NetworksChanged follows a change, or `force_notification`.
  void MergeNetworkList(const NetworkList& networks, bool force_notification);

  virtual void SignalNetworksChanged() { NetworksChanged.Raise(); }
  virtual void SignalNetworkError() { NetworkError.Raise(); }

  base::Signal<> NetworksChanged;
  base::Signal<> NetworkError;

 private:
  NetworkList networks_;
  std::map<std::string, std::shared_ptr<Network>> networks_map_;
};

// Scans on the worker thread that starts it: at once, and then every 2 s while it is started.
class BasicNetworkManager final : public NetworkManagerBase, private MessageHandler {
 public:
  static constexpr int kUpdateNetworksMessage = 1;
  static constexpr int kNetworksUpdateIntervalMs = 2000;

  // `network_available` is asked on the worker thread, at each scan.
  explicit BasicNetworkManager(std::function<bool()> network_available)
      : network_available_(std::move(network_available)) {}
  ~BasicNetworkManager() override;

  // Once started, again only makes the next scan notify.
  void StartUpdating();
  // On the worker thread: no further scan runs.
  void StopUpdating();
  void DoUpdateNetworks();

  // Adds the loopback network, and answers whether the device has a network.
  bool CreateNetworks(bool include_ignored, NetworkList& networks) const;
  void DumpNetworks(bool include_ignored) const;
  // 0 for a text that is no dotted IPv4 address.
  static std::uint32_t StringToIp(const std::string& text);
  static bool IsIgnoredNetwork(const Network&) { return false; }

 private:
  void OnMessage(Message& message) override;

  std::function<bool()> network_available_;
  TalkThread* thread_ = nullptr;
  bool started_ = false;
  bool sent_first_update_ = false;
};

// A host and its networks.
class Host {
 public:
  Host(std::string name, NetworkList networks)
      : name_(std::move(name)), networks_(std::move(networks)) {}

  const std::string& Name() const { return name_; }
  const NetworkList& Networks() const { return networks_; }
  // Throws NotSupported.
  [[noreturn]] static std::string GetHostName();

 private:
  std::string name_;
  NetworkList networks_;
};

}  // namespace xmpp
