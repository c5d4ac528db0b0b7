/*
 * Maps accounts to their live connections, and holds pushes until Deliver sends them or Discard
 * drops them. The map's pointers do not own the clients, so one that is still listed must Leave
 * before it is destroyed.
 */
#include "local_server/lobby.h"

#include <utility>

#include "xmpp/xml/xmpp_constants.h"

namespace local_server {

void Lobby::Enter(Client& client) {
  // The new client is in the map before the earlier one is dismissed. As Leave compares pointers,
  // not accounts, the earlier one's Leave cannot remove it.
  if (Client* earlier = std::exchange(clients_[client.account], &client)) {
    earlier->Dismiss("conflict", "Replaced by new connection");
  }
}

bool Lobby::Leave(const Client& client) {
  return std::erase_if(clients_, [&](const auto& entry) { return entry.second == &client; }) > 0;
}

void Lobby::DismissAll(std::string_view condition, std::string_view text) {
  // The map is emptied first, so a Leave during Dismiss cannot disturb the loop.
  for (const auto& [account, client] : std::exchange(clients_, {})) {
    client->Dismiss(condition, text);
  }
}

Client* Lobby::Find(AccountId player) const {
  const auto found = clients_.find(player);
  return found != clients_.end() && found->second->available ? found->second : nullptr;
}

std::vector<AccountId> Lobby::Online() const {
  std::vector<AccountId> online;
  for (const auto& [account, client] : clients_) {
    if (client->available) online.push_back(account);
  }
  return online;
}

std::vector<Client*> Lobby::Connected() const {
  std::vector<Client*> connected;
  for (const auto& [account, client] : clients_) connected.push_back(client);
  return connected;
}

xmpp::XmlElement& Lobby::Push(AccountId player, std::string_view ns, std::string_view type) {
  // A deque keeps references valid while more is queued at its end; this one lasts until Deliver
  // or Discard.
  xmpp::XmlElement& iq = outbox_.emplace_back(player, xmpp::XmlElement(xmpp::QN_IQ)).iq;
  iq.AddAttr(xmpp::QN_TYPE, type);
  iq.AddAttr(xmpp::QN_ID, "push" + std::to_string(next_push_id_++));
  iq.AddAttr(xmpp::QN_FROM, service_address_);
  return iq.AddChild({ns, "query"});
}

void Lobby::Deliver() {
  // Availability is tested now, not at Push. Letters queued during the loop wait for the next
  // call.
  for (const Letter& letter : std::exchange(outbox_, {})) {
    if (Client* client = Find(letter.to)) client->Send(letter.iq);
  }
}

}  // namespace local_server
