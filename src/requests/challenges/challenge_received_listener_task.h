/*
 * Waits for challenge pushes under its namespace. A push whose query has a "puzzle" child is
 * turned into a challenge by ReadPushedChallenge and raised through OnReceived; a push without one
 * raises nothing.
 */
#pragma once

#include <memory>

#include "records/challenge_info.h"
#include "requests/challenges/challenge_fields.h"
#include "requests/listener_task.h"

namespace requests {

// Hears that a friend has challenged the player.
class ChallengeReceivedListenerTask : public Listener<std::shared_ptr<records::ChallengeInfo>> {
 public:
  explicit ChallengeReceivedListenerTask(xmpp::Task& parent)
      : Listener(parent, {.ns = "tazu:iq:receivechallenge"}) {}

 private:
  void ReadPush(Reader query) override {
    if (const Reader puzzle = query.Child("puzzle")) OnReceived.Raise(ReadPushedChallenge(puzzle));
  }
};

}  // namespace requests
