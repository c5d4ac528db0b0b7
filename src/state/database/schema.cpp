/*
 * Ties each row struct to its table by pairing every column name with the address of the field
 * that holds its value. The addresses point into the row that was passed in, so a layout is usable
 * only while that row lives and stays where it is; a copy of the row needs a layout of its own.
 * Columns stand in the order of the struct's fields, which puts the key first. The compiler does
 * not check a name against its field: {"World", &row.Level} would build and mix up the two values.
 */
#include "state/database/schema.h"

namespace state {

Layout LayoutOf(Puzzle& row) {
  return {"Puzzle",
          {{"PuzzleId", &row.PuzzleId},
           {"UserId", &row.UserId},
           {"PuzzleType", &row.PuzzleType},
           {"Creator", &row.Creator},
           {"Rating", &row.Rating},
           {"NumberOfTimesPlayed", &row.NumberOfTimesPlayed},
           {"Question", &row.Question},
           {"Solution", &row.Solution},
           {"World", &row.World},
           {"Level", &row.Level},
           {"IsFavourite", &row.IsFavourite}}};
}

// GemsCount is 64 bits wide while the other counters are int, so the column list mixes pointer
// types.
Layout LayoutOf(UsersInformation& row) {
  return {"UsersInformation",
          {{"UserId", &row.UserId},
           {"Username", &row.Username},
           {"GemsCount", &row.GemsCount},
           {"CurrentLevel", &row.CurrentLevel},
           {"CurrentWorld", &row.CurrentWorld},
           {"TotalLevelPlayed", &row.TotalLevelPlayed},
           {"TotalLevelCleared", &row.TotalLevelCleared},
           {"TotalCommunityLevelPlayed", &row.TotalCommunityLevelPlayed},
           {"TotalCommunityLevelCleared", &row.TotalCommunityLevelCleared},
           {"TotalCreatedLevel", &row.TotalCreatedLevel},
           {"TotalLevelShared", &row.TotalLevelShared},
           {"TotalChallengeAccepted", &row.TotalChallengeAccepted}}};
}

// The key is Id, so the layout by itself does not keep a user to one row for each HintType.
Layout LayoutOf(UserHintInformation& row) {
  return {"UserHintInformation",
          {{"Id", &row.Id},
           {"UserId", &row.UserId},
           {"HintType", &row.HintType},
           {"HintCount", &row.HintCount}}};
}

Layout LayoutOf(OfflineStoreInformation& row) {
  return {"OfflineStoreInformation",
          {{"Id", &row.Id},
           {"HintType", &row.HintType},
           {"GemsCount", &row.GemsCount},
           {"HintsCount", &row.HintsCount}}};
}

// Keyed by UserId, so a player has one challenge here at a time.
Layout LayoutOf(ChallengeInformation& row) {
  return {"ChallengeInformation",
          {{"UserId", &row.UserId},
           {"ChallengerId", &row.ChallengerId},
           {"PuzzleId", &row.PuzzleId},
           {"Question", &row.Question},
           {"Solution", &row.Solution},
           {"Cost", &row.Cost},
           {"EndTime", &row.EndTime},
           {"TimeRemaining", &row.TimeRemaining}}};
}

Layout LayoutOf(PlayerProgressTable& row) {
  return {"PlayerProgressTable",
          {{"Id", &row.Id}, {"UserId", &row.UserId}, {"World", &row.World}, {"Level", &row.Level}}};
}

Layout LayoutOf(CreatedPuzzlesTable& row) {
  return {"CreatedPuzzlesTable",
          {{"TempId", &row.TempId},
           {"Question", &row.Question},
           {"Answer", &row.Answer},
           {"World", &row.World},
           {"UserId", &row.UserId}}};
}

Layout LayoutOf(AlertInformation& row) {
  return {"AlertInformation",
          {{"AlertId", &row.AlertId}, {"AlertType", &row.AlertType}, {"IsSeen", &row.IsSeen}}};
}

// Keyed by PuzzleId; ChallengerId and UserId are ordinary columns.
Layout LayoutOf(GivenUpChallengeInfo& row) {
  return {
      "GivenUpChallengeInfo",
      {{"PuzzleId", &row.PuzzleId}, {"ChallengerId", &row.ChallengerId}, {"UserId", &row.UserId}}};
}

}  // namespace state
