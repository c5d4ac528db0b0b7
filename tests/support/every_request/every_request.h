// Each of the game's requests with arguments that pass its own checks, for whatever must hold of
// them all:
//
//   for (const support::GameRequest& request : support::EveryRequest()) {
//     const auto watching = request.Watch(jabber, [](const support::Outcome& outcome) { ... });
//     request.Send(jabber);
//   }
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"

namespace session {
class VonskGameJabber;
}

namespace support {

struct Outcome {
  std::optional<std::string> error;  // Absent on success.
};

struct GameRequest {
  using Observer = std::function<void(const Outcome&)>;

  std::string verb;  // Its namespace is "tazu:iq:" and this.
  std::function<void(session::VonskGameJabber&)> Send;
  // Tells the observer of each outcome, on the worker thread, for as long as the result is held.
  std::function<base::Subscriptions(session::VonskGameJabber&, const Observer&)> Watch;
};

const std::vector<GameRequest>& EveryRequest();

// Each card-table request, to the table "t1@tables.game.example" where it concerns one.
struct CardTableRequest {
  using Observer = GameRequest::Observer;

  std::string ns;
  // False for the gift purchase, which a push confirms.
  bool answered = true;
  std::function<void(session::VonskGameJabber&)> Send;
  // An error's text is its first value when that is a text, else empty.
  std::function<base::Subscriptions(session::VonskGameJabber&, const Observer&)> Watch;
};

const std::vector<CardTableRequest>& EveryCardTableRequest();

}  // namespace support
