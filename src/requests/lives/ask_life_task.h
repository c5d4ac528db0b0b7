/*
 * Sends a friend's id with a plea for a life and reports the id that the reply names.
 */
#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Asks a friend for a life; succeeds with the friend's id.
class AskLifeTask : public Request<std::string> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:asklife",
      .id_prefix = "AskLife",
      .default_error = kSomethingWentWrong,
  };

  explicit AskLifeTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus AskLife(const records::Jid& server, const std::string& friend_id) {
    if (friend_id.empty()) return Refuse("Friend Id cannot be empty.");
    return Build(server, {{"friend_id", friend_id}});
  }

 private:
  void ReadResult(Reader query) override {
    // The id raised is the one in the reply, not the one that was sent. A reply without the
    // element is no success.
    if (const Reader id = query.Child("friend_id")) Succeed(id.Text());
  }
};

}  // namespace requests
