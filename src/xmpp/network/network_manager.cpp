/*
 * Keeps a list of networks up to date by scanning on a timer. StartUpdating posts a message to the
 * current thread; each message runs DoUpdateNetworks, which scans, merges the result or signals an
 * error, and posts the next message. MergeNetworkList holds the same Network objects in a list,
 * for order, and in a map, for lookup by name.
 */
#include "xmpp/network/network_manager.h"

#include <algorithm>

#include "xmpp/base/async_socket.h"
#include "xmpp/base/talk_socket_address.h"
#include "xmpp/base/talk_thread.h"

namespace xmpp {

std::string Network::ToString() const {
  return "Net[" + description_.substr(0, description_.find(' ')) + ":" +
         TalkSocketAddress::IPToString(ip_) + "]";
}

void NetworkManagerBase::MergeNetworkList(const NetworkList& networks, bool force_notification) {
  // Sorting a copy leaves the caller's list as it was.
  NetworkList sorted = networks;
  std::ranges::stable_sort(sorted,
                           [](const auto& a, const auto& b) { return a->CompareTo(*b) < 0; });
  bool changed = networks_.size() != sorted.size();
  const auto differs_at = [&](std::size_t i, const Network& network) {
    return i >= networks_.size() || networks_[i]->Name() != network.Name();
  };
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const std::shared_ptr<Network>& scanned = sorted[i];
    // For a new name the map creates a null entry, and because known is a reference, the
    // assignment below fills it.
    std::shared_ptr<Network>& known = networks_map_[scanned->Name()];
    if (known) {
      bool updated = false;
      if (known->ip() != scanned->ip()) {
        // The existing object is changed rather than replaced, so holders of its pointer see the
        // new address.
        known->set_ip(scanned->ip());
        updated = true;
      }
      if (known->gateway_ip() != scanned->gateway_ip()) {
        known->set_gateway_ip(scanned->gateway_ip());
        updated = true;
      }
      changed = changed || updated || differs_at(i, *known);
    } else {
      known = scanned;
      changed = changed || differs_at(i, *known);
    }
    const bool listed = std::ranges::any_of(
        networks_, [&](const auto& network) { return network->Name() == known->Name(); });
    // The min keeps the position inside the list. The first scan puts "My" at 0 of an empty list
    // and counts as a change; an identical second scan finds the sizes, name and addresses equal
    // and stays silent unless forced.
    if (!listed) networks_.insert(networks_.begin() + std::min(i, networks_.size()), known);
  }
  if (changed || force_notification) SignalNetworksChanged();
}

BasicNetworkManager::~BasicNetworkManager() {
  // A message still waiting would otherwise be delivered to a destroyed handler.
  if (thread_) thread_->Clear(this);
}

void BasicNetworkManager::StartUpdating() {
  // Reset before the early return, so that a repeated start makes the next successful scan notify.
  sent_first_update_ = false;
  if (started_) return;
  thread_ = &TalkThread::RequireCurrent();
  started_ = true;
  thread_->Post(this, kUpdateNetworksMessage);
}

void BasicNetworkManager::StopUpdating() {
  started_ = false;
  // A scan already due would otherwise run beside the one that a quick restart posts.
  if (thread_) thread_->Clear(this);
}

void BasicNetworkManager::OnMessage(Message&) { DoUpdateNetworks(); }

void BasicNetworkManager::DoUpdateNetworks() {
  // Also ends the chain when a listener stops the manager during a scan: the message posted
  // afterwards finds started_ false and posts no other.
  if (!started_) return;
  NetworkList networks;
  if (CreateNetworks(false, networks)) {
    // The first successful scan notifies even without a change. A failed one leaves the flag
    // unset, so the notice is only postponed.
    MergeNetworkList(networks, !sent_first_update_);
    sent_first_update_ = true;
  } else {
    SignalNetworkError();
  }
  // Posted after a failure too, so scanning goes on until the network returns.
  thread_->PostDelayed(kNetworksUpdateIntervalMs, this, kUpdateNetworksMessage);
}

bool BasicNetworkManager::CreateNetworks(bool, NetworkList& networks) const {
  // The entry is added even when the answer is false; DoUpdateNetworks then discards the list.
  networks.push_back(
      std::make_shared<Network>("My", "des", StringToIp("127.0.0.1"), StringToIp("0.0.0.0")));
  return network_available_();
}

void BasicNetworkManager::DumpNetworks(bool include_ignored) const {
  NetworkList ignored;
  CreateNetworks(include_ignored, ignored);
}

std::uint32_t BasicNetworkManager::StringToIp(const std::string& text) {
  return TalkSocketAddress::StringToIP(text).value_or(0);
}

std::string Host::GetHostName() { throw NotSupported("GetHostName"); }

}  // namespace xmpp
