#pragma once

#include "records/store.h"
#include "requests/request_task.h"

namespace requests {

// Pays for a character. The server is told the price and nothing else.
class BuyCharacterTask : public AcknowledgedRequest {
 public:
  static constexpr RequestKind kKind{
      .ns = "tazu:iq:buycharacter",
      .id_prefix = "BuyCharacter",
      .default_error = kSaveFailed,
  };

  explicit BuyCharacterTask(xmpp::Task& parent) : AcknowledgedRequest(parent, kKind) {}

  BuildStatus BuyCharacter(const records::Jid& server,
                           const records::CharacterInformation& character) {
    return Build(server, {{"cost", character.Cost}});
  }
};

}  // namespace requests
