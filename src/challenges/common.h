// What the challenge and goal screens have in common: how they read a challenge, and how they wait
// for the server and tell of its refusals.
#pragma once

#include <memory>
#include <string>

#include "records/challenge_info.h"
#include "shell/canvas/message_box_return_delegate.h"
#include "shell/canvas/request_feedback.h"

namespace engine {
class Node;
}

namespace challenges {

using ChallengePtr = std::shared_ptr<records::ChallengeInfo>;

// The hub lets no challenge through that lacks one.
inline const records::ChallengerInfo& FirstOpponent(const records::ChallengeInfo& challenge) {
  return challenge.Challengers.front();
}
bool IsAccepted(const records::ChallengerInfo& opponent);
bool AwaitsAcceptance(const records::ChallengerInfo& opponent);
// One of those two, with time left.
bool IsLive(const records::ChallengerInfo& opponent);

using shell::FailRequest;
using shell::HideSpinner;
using shell::ReportError;
using shell::ShowSpinner;

bool IsShortOfGems(const std::string& error);
// Asks "Not Enough Gems".
void OfferGems(std::string_view source_screen, shell::MessageBoxReturnDelegate on_answer);

// Hides a shared panel and takes it off the stack, whatever has been opened over it meanwhile.
void Dismiss(engine::Node& panel);

}  // namespace challenges
