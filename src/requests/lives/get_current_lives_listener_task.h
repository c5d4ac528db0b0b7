#pragma once

#include "requests/listener_task.h"

namespace requests {

// Hears how many lives the server holds the player to have.
class GetCurrentLivesListenerTask : public Listener<int> {
 public:
  explicit GetCurrentLivesListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "tazu:iq:getcurrentlives"}) {}

 private:
  void ReadPush(Reader query) override {
    // The player's lives are set to whatever is raised, so an unreadable count is not taken for 0.
    if (const auto count = query.FindInt("count")) OnReceived.Raise(*count);
  }
};

}  // namespace requests
