/*
 * Turns each database row into one line of text: the table's name, then its values as name=value
 * pairs inside square brackets. The methods are const, share no state and do not call one another.
 * Values meet their placeholders by position alone, so a new column needs its label and its
 * argument at the same place in both lists. Texts go in unescaped, so a Question with a comma or
 * bracket in it blurs the frame, and the line cannot be reliably parsed back.
 */
#include "state/database/rows.h"

#include <fmt/core.h>

namespace state {

std::string Puzzle::ToString() const {
  return fmt::format(
      "[Puzzle: PuzzleId={}, UserId={}, PuzzleType={}, Creator={}, Rating={}, "
      "NumberOfTimesPlayed={}, Question={}, Solution={}, World={}, Level={}, IsFavourite={}]",
      PuzzleId, UserId, PuzzleType, Creator, Rating, NumberOfTimesPlayed, Question, Solution, World,
      Level, IsFavourite ? "True" : "False");
}

std::string UsersInformation::ToString() const {
  return fmt::format(
      "[UsersInformation: DeviceId={}, Username={}, GemsCount={}, CurrentLevel={}, "
      "CurrentWorld={}, TotalLevelPlayed={}, TotalLevelCleared={}, TotalCommunityLevelPlayed={}, "
      "TotalCommunityLevelCleared={}, TotalCreatedLevel={}, TotalLevelShared={}, "
      "TotalChallengeAccepted={}]",
      UserId, Username, GemsCount, CurrentLevel, CurrentWorld, TotalLevelPlayed, TotalLevelCleared,
      TotalCommunityLevelPlayed, TotalCommunityLevelCleared, TotalCreatedLevel, TotalLevelShared,
      TotalChallengeAccepted);
}

std::string UserHintInformation::ToString() const {
  return fmt::format("[UserHintInformation: Id={}, UserId={}, HintType={}, HintCount={}]", Id,
                     UserId, HintType, HintCount);
}

std::string OfflineStoreInformation::ToString() const {
  return fmt::format("[OfflineStoreInformation: Id={}, HinType={}, GemsCount={}, HintsCount={}]",
                     Id, HintType, GemsCount, HintsCount);
}

// EndTime passes through FormatDateTime to become text, while TimeRemaining is printed as bare
// milliseconds, so 1500 means a second and a half.
std::string ChallengeInformation::ToString() const {
  return fmt::format(
      "[ChallengeInformation: UserId={}, ChallengerId={}, PuzzleId={}, Question={}, "
      "Solution={},Cost={}, EndTime={}, TimeRemaining={}]",
      UserId, ChallengerId, PuzzleId, Question, Solution, Cost, base::FormatDateTime(EndTime),
      TimeRemaining);
}

std::string PlayerProgressTable::ToString() const {
  return fmt::format("[PlayerProgressTable: Id={}, UserId={}, World={}, Level={}]", Id, UserId,
                     World, Level);
}

std::string CreatedPuzzlesTable::ToString() const {
  return fmt::format(
      "[CreatedPuzzlesTable: TempId={}, Question={}, Answer={}, World={}, UserId={}]", TempId,
      Question, Answer, World, UserId);
}

// A seen alert "a1" of type "Gift" gives [AlertInformation: AlertId=a1, AlertType=Gift,
// IsSeen=True]; passed directly, the bool would print in lower case.
std::string AlertInformation::ToString() const {
  return fmt::format("[AlertInformation: AlertId={}, AlertType={}, IsSeen={}]", AlertId, AlertType,
                     IsSeen ? "True" : "False");
}

std::string GivenUpChallengeInfo::ToString() const {
  return fmt::format("[GivenUpChallengeInfo: PuzzleId={}, ChallengerId={}, UserId={}]", PuzzleId,
                     ChallengerId, UserId);
}

}  // namespace state
