// Challenges between friends. One is identified by its level and its first opponent.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "records/puzzle_info.h"

namespace records {

// The player's side of a challenge.
enum class ChallengedPuzzleType { SENT, RECEIVED };

constexpr auto NamesOf(ChallengedPuzzleType) {
  using enum ChallengedPuzzleType;
  return std::to_array<base::Named<ChallengedPuzzleType>>({{SENT, "SENT"}, {RECEIVED, "RECEIVED"}});
}

enum class ChallengeResultType { WIN, LOSE, GIVEUP };

constexpr auto NamesOf(ChallengeResultType) {
  using enum ChallengeResultType;
  return std::to_array<base::Named<ChallengeResultType>>(
      {{WIN, "WIN"}, {LOSE, "LOSE"}, {GIVEUP, "GIVEUP"}});
}

// One opponent.
struct ChallengerInfo {
  std::string FbId;    // The opponent's user id.
  std::string Status;  // "NotAccepted" or "Accepted"; compare without case.
  int Cost = 0;        // The stake, in gems.
  // Both in milliseconds; the second as of when the server wrote the record.
  double MaxTime = 0;
  double TimeRemaining = 0;
  int RetryCost = 0;
};

struct ChallengeInfo : PuzzleInfo {
  ChallengedPuzzleType ChallengeType = ChallengedPuzzleType::SENT;
  // The sender of a received challenge; every friend that a sent one went to.
  std::vector<ChallengerInfo> Challengers;
  ChallengeResultType ResultType = ChallengeResultType::WIN;  // Of a finished one.
};

using ChallengeList = std::vector<std::shared_ptr<ChallengeInfo>>;

// How a received challenge ended, as reported to the server.
struct CompletedChallenge {
  enum class Type { Success, GiveUp, TimeOver };

  std::string Challenger;  // The user id of whoever sent it.
  std::string PuzzleId;
  Type Status = Type::Success;
};

constexpr auto NamesOf(CompletedChallenge::Type) {
  using enum CompletedChallenge::Type;
  return std::to_array<base::Named<CompletedChallenge::Type>>(
      {{Success, "Success"}, {GiveUp, "GiveUp"}, {TimeOver, "TimeOver"}});
}

struct ChallengeLogCountInfo {
  int ReceivedChallengesCount = 0;
  int SentChallengesCount = 0;
  int WonChallengesCount = 0;
  int LostChallengesCount = 0;
};

}  // namespace records
