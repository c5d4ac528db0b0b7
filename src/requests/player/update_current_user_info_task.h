/*
 * Sends the progress text as a single "record" field and takes a reply that has its query as
 * success.
 */
#pragma once

#include <string>

#include "records/store.h"
#include "requests/request_task.h"

namespace requests {

// Uploads the player's progress through the worlds, as in "1_0_49|1_1_-1". It earns no reward.
class UpdateCurrentUserInfoTask : public Request<records::RewardsInfo> {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:updatecurrentuserinformation",
      .id_prefix = "UpdateCurrentUserInfo",
      .default_error = kUserUpdateFailed,
  };

  explicit UpdateCurrentUserInfoTask(xmpp::Task& parent) : Request(parent, kKind) {}

  BuildStatus UpdateCurrentUserInfo(const records::Jid& server, const std::string& progress) {
    // Emptiness is the only check; the format of the text is not looked at.
    if (progress.empty()) return Refuse("Argument cannot be null or empty.");
    return Build(server, {{"record", progress}});
  }

 private:
  void ReadResult(Reader query) override {
    // Nothing is read from the reply, so the rewards keep their default values.
    if (query) Succeed({});
  }
};

}  // namespace requests
