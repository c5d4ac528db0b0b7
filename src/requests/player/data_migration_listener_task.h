#pragma once

#include <string>

#include "base/received_text.h"
#include "requests/listener_task.h"

namespace requests {

// Hears the server's offer to move a guest's data to the signed-in account.
class DataMigrationListenerTask : public Listener<std::string> {
 public:
  explicit DataMigrationListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "tazu:iq:asktomigrate"}) {}

 private:
  void ReadPush(Reader query) override {
    OnReceived.Raise(query.Sentence("message", base::kLongestMessage, "An offer to move data"));
  }
};

}  // namespace requests
