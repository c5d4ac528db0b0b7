#pragma once

#include <string>

#include "requests/listener_task.h"

namespace session {

// Hears the server ask for a text to be posted on the social network.
class FacebookPostListenerTask : public requests::Listener<std::string> {
 public:
  explicit FacebookPostListenerTask(xmpp::Task& parent)
      : Listener(parent,
                 {.ns = "game:iq:fbpost", .takes = "set", .raises = "set", .acknowledged = false}) {
  }

 private:
  void ReadPush(requests::Reader query) override {
    if (const auto post = query.FindText("post")) OnReceived.Raise(*post);
  }
};

}  // namespace session
