// The rows of the local database. Each struct is named as its table, each field as its column, and
// the first field is the key. Enumerations are stored by member name.
#pragma once

#include <cstdint>
#include <string>

#include "base/clock.h"

namespace state {

// A level of the player's lists, as last received.
struct Puzzle {
  std::string PuzzleId;
  std::string UserId;
  std::string PuzzleType;
  std::string Creator;
  int Rating = 0;
  int NumberOfTimesPlayed = 0;
  std::string Question;
  std::string Solution;
  int World = 0;
  int Level = 0;
  bool IsFavourite = false;

  std::string ToString() const;
};

struct UsersInformation {
  std::string UserId;
  std::string Username;
  std::int64_t GemsCount = 0;
  int CurrentLevel = 0;
  int CurrentWorld = 0;
  int TotalLevelPlayed = 0;
  int TotalLevelCleared = 0;
  int TotalCommunityLevelPlayed = 0;
  int TotalCommunityLevelCleared = 0;
  int TotalCreatedLevel = 0;
  int TotalLevelShared = 0;
  int TotalChallengeAccepted = 0;

  std::string ToString() const;
};

struct UserHintInformation {
  int Id = 0;
  std::string UserId;
  std::string HintType;
  int HintCount = 0;

  std::string ToString() const;
};

// One of the store's hint offers, kept for showing offline.
struct OfflineStoreInformation {
  int Id = 0;
  std::string HintType;
  std::int64_t GemsCount = 0;
  int HintsCount = 0;

  std::string ToString() const;
};

// The challenge that a player last received.
struct ChallengeInformation {
  std::string UserId;
  std::string ChallengerId;
  std::string PuzzleId;
  std::string Question;
  std::string Solution;
  int Cost = 0;
  base::WallTime EndTime;
  // Milliseconds.
  double TimeRemaining = 0;

  std::string ToString() const;
};

struct PlayerProgressTable {
  int Id = 0;
  std::string UserId;
  int World = 0;
  // The highest level solved; -1 in an open world where none is.
  int Level = 0;

  std::string ToString() const;
};

// A level made in the editor that waits to be uploaded.
struct CreatedPuzzlesTable {
  std::string TempId;
  std::string Question;
  std::string Answer;
  int World = 0;
  std::string UserId;

  std::string ToString() const;
};

// Whether the player has seen an alert.
struct AlertInformation {
  std::string AlertId;
  std::string AlertType;
  bool IsSeen = false;

  std::string ToString() const;
};

// A challenge given up offline that waits to be reported.
struct GivenUpChallengeInfo {
  std::string PuzzleId;
  std::string ChallengerId;
  std::string UserId;

  std::string ToString() const;
};

}  // namespace state
