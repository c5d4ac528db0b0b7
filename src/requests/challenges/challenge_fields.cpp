/*
 * Builds a challenge record from either of two layouts. Both share the reading of the level and of
 * an opponent, and differ in where the opponent stands, what its retry cost is called and which
 * time limit stands in for a missing one.
 */
#include "requests/challenges/challenge_fields.h"

namespace requests {
namespace {

std::shared_ptr<records::ChallengeInfo> ReadChallengedLevel(Reader puzzle) {
  auto challenge = std::make_shared<records::ChallengeInfo>();
  challenge->PuzzleId = puzzle.Text("puzzle_id");
  challenge->Question = puzzle.Text("grid");
  challenge->Solution = puzzle.Text("solution");
  challenge->World = puzzle.Int("world");
  challenge->Rating = puzzle.Int("rating");
  challenge->IsFavourite = puzzle.Flag("isFavourite");
  return challenge;
}

// `opponent` may be an entry of its own or the whole pushed puzzle, which holds both sets of
// fields on one element.
records::ChallengerInfo ReadOpponent(Reader opponent, std::string_view retry_cost_name,
                                     double default_max_time) {
  return {
      .FbId = opponent.Text("fbid"),
      .Status = opponent.Text("status"),
      .Cost = opponent.Int("cost"),
      .MaxTime = opponent.Number("max_time", default_max_time),
      .TimeRemaining = opponent.Number("remaining_time"),
      .RetryCost = opponent.Int(retry_cost_name),
  };
}

}  // namespace

std::shared_ptr<records::ChallengeInfo> ReadListedChallenge(Reader puzzle) {
  auto challenge = ReadChallengedLevel(puzzle);
  challenge->Level = puzzle.Int("level");
  for (const Reader opponent : puzzle.Child("friends").Children("to_or_from")) {
    // A listed opponent without `max_time` gets 86,400,000 milliseconds, while a pushed one gets
    // 0.
    challenge->Challengers.push_back(ReadOpponent(opponent, "retry", kUsualChallengeTime));
  }
  // The caller has to check for null before using the entry.
  return challenge->Challengers.empty() ? nullptr : challenge;
}

std::shared_ptr<records::ChallengeInfo> ReadPushedChallenge(Reader puzzle) {
  auto challenge = ReadChallengedLevel(puzzle);
  // Both kinds are set for a push alone; a listed challenge keeps the record's defaults for them.
  challenge->Type = records::PuzzleType::CHALLENGE;
  challenge->ChallengeType = records::ChallengedPuzzleType::RECEIVED;
  challenge->Challengers = {ReadOpponent(puzzle, "retry_cost", 0)};
  return challenge;
}

}  // namespace requests
