#pragma once

#include <optional>
#include <string>

#include "requests/card_table/table_listener.h"

namespace requests {

// Hears a friend's answer to the player's invitation: the table, the friend, and yes or no.
class ReplyOfInvitationListenerTask
    : public TableListener<std::string, std::optional<std::string>, bool> {
 public:
  explicit ReplyOfInvitationListenerTask(xmpp::Task& parent)
      : TableListener(parent,
                      {.ns = "zarbo:iq:invitationreply", .raises = "set", .from_tables = true}) {}

 private:
  void ReadPush(Reader query) override {
    OnReceived.Raise(TableId(), query.FindText("friend"), bool(query.Child("accepted")));
  }
};

}  // namespace requests
