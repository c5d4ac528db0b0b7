#pragma once

#include <string>

#include "requests/request_task.h"

namespace requests {

// Grants or declines a friend's plea for a life; succeeds with the friend's id and which it was.
class GiveLifeTask : public Request<std::string, bool> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:givelife",
      .id_prefix = "GiveLife",
      .default_error = kSaveFailed,
  };

  explicit GiveLifeTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus GiveLife(const records::Jid& server, const std::string& friend_id, bool accepted) {
    if (friend_id.empty()) return Refuse("Friend id cannot be null");
    return Build(server, {Undeclared({"friend_id", friend_id}),
                          Undeclared({"is_accepted", accepted ? "1" : "0"})});
  }

 private:
  void ReadResult(Reader query) override {
    const std::string id = query.Text("friend_id");
    if (!id.empty()) Succeed(id, query.Text("is_accepted") == "1");
  }
};

}  // namespace requests
