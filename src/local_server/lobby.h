// Who is connected, and the pushes that wait for their cause to be committed.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "records/jid.h"
#include "xmpp/xml/xml_element.h"

namespace local_server {

using AccountId = std::int64_t;

// A logged-in connection.
class Client {
 public:
  virtual ~Client() = default;
  virtual void Send(const xmpp::XmlElement& stanza) = 0;
  // Ends the stream with this condition and text.
  virtual void Dismiss(std::string_view condition, std::string_view text) = 0;

  AccountId account = 0;
  records::Jid jid;
  // Set by the client's presence. Until then it is pushed nothing.
  bool available = false;
};

class Lobby {
 public:
  // Pushes come from `service_address`.
  explicit Lobby(std::string service_address) : service_address_(std::move(service_address)) {}

  // Dismisses an earlier connection of the same account.
  void Enter(Client& client);
  // False when the client had been replaced already.
  bool Leave(const Client& client);
  void DismissAll(std::string_view condition, std::string_view text);

  // Null unless the player is connected and available.
  Client* Find(AccountId player) const;
  std::vector<AccountId> Online() const;
  // Every logged-in connection, available or not.
  std::vector<Client*> Connected() const;

  // Queues an iq for `player` and gives its query, to be filled.
  xmpp::XmlElement& Push(AccountId player, std::string_view ns, std::string_view type = "result");
  // Sends what is queued, to those who are online; or forgets it.
  void Deliver();
  void Discard() { outbox_.clear(); }

 private:
  struct Letter {
    AccountId to;
    xmpp::XmlElement iq;
  };

  std::string service_address_;
  std::map<AccountId, Client*> clients_;
  std::deque<Letter> outbox_;
  std::int64_t next_push_id_ = 0;
};

}  // namespace local_server
