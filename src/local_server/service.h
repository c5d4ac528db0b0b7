// The game service: it lets clients in, and answers each stanza in one transaction, whose pushes
// leave only after the commit and before the reply.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "local_server/request.h"
#include "local_server/tables.h"

namespace local_server {

class Service {
 public:
  // kFailed is our own fault, and says nothing about the password.
  enum class Login { kGranted, kRefused, kFailed };

  // Puts the sample accounts into a database that is new.
  explicit Service(Game& game);

  // The kind of player that logs in to `host`; nothing for a domain that is not ours.
  std::optional<records::LoginType> LoginTypeOf(std::string_view host) const;
  // Sets the client's account and address, if the login is granted.
  Login LogIn(Client& client, const Credentials& credentials, const std::string& resource);
  void LogOut(Client& client);
  void Handle(Client& client, const xmpp::XmlElement& stanza);

  void SetMaintenance(bool in_maintenance);
  // The one operation that is safe from any thread.
  bool InMaintenance() const { return in_maintenance_; }

  Tables& tables() { return tables_; }

 private:
  // Gives the error's text when `work` was refused or failed, and so undone.
  std::optional<std::string> Transact(const std::function<void()>& work);
  void HandleIq(Client& client, const xmpp::XmlElement& iq);
  void HandlePresence(Client& client, const xmpp::XmlElement& presence);
  void HandleMessage(Client& client, const xmpp::XmlElement& message);

  Game& game_;
  std::map<std::string_view, Route> routes_;
  Tables tables_;
  std::atomic<bool> in_maintenance_ = false;
};

}  // namespace local_server
