#pragma once

#include <optional>
#include <string>

#include "requests/card_table/table_listener.h"

namespace requests {

// Hears an invitation to a private table, or its withdrawal: the table, who invites, the table's
// type and boot, and whether it is withdrawn.
class FriendInvitationListenerTask
    : public TableListener<std::string, std::optional<std::string>, std::optional<std::string>,
                           std::optional<std::string>, bool> {
 public:
  explicit FriendInvitationListenerTask(xmpp::Task& parent)
      : TableListener(parent, {.ns = "zarbo:iq:invitation", .raises = "set", .from_tables = true}) {
  }

 private:
  void ReadPush(Reader query) override {
    OnReceived.Raise(TableId(), query.FindText("sender"), query.FindText("tabletype"),
                     query.FindText("bootvalue"), bool(query.Child("destroy")));
  }
};

}  // namespace requests
