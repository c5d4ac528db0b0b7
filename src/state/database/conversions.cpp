/*
 * Translates between the records the game works with and the rows the database stores, in both
 * directions and field by field. Enumerations are stored by name: base::NameOf writes them and
 * FromStoredName reads them back, so renaming an enumerator makes the rows already stored under
 * the old name unreadable. A user is spread over three kinds of row, for the totals, the hints and
 * the progress, and ConvertFromUserInfo joins them again. The functions share no state and leave
 * all reading and writing of the database to their callers.
 */
#include "state/database/conversions.h"

#include <stdexcept>

#include "base/numbers.h"

namespace state {
namespace {

using namespace records;

// Turns a failed parse into an exception that quotes the name, so callers need no check of their
// own. One bad row thereby ends the whole conversion it is part of.
template <class Enum>
Enum FromStoredName(const std::string& name) {
  if (const auto value = base::ParseEnum<Enum>(name)) return *value;
  throw std::runtime_error("\"" + name + "\" is no known kind");
}

// Rows of one kind add up.
std::shared_ptr<HintCounts> CountHints(const std::vector<UserHintInformation>& rows) {
  auto hints = std::make_shared<HintCounts>();
  for (const auto& row : rows) {
    // The reference points into the map, so the next line changes the stored total. A kind met for
    // the first time starts at 0: two rows of one kind with counts 2 and 3 take it from 0 to 2 to
    // 5 and leave a single entry.
    int& count = (*hints)[FromStoredName<HintTypes>(row.HintType)];
    // Plain int addition is undefined on overflow, and these counts come from stored data.
    count = base::SaturatingAdd(count, row.HintCount);
  }
  return hints;
}

}  // namespace

// Covers the totals only; hints and progress have rows of their own. The gender is not stored
// here, so ConvertFromUserInfo has to get it from its `identity`. The initializers must keep the
// order in which the struct declares its fields, or the code does not compile.
UsersInformation ConvertFromCurrentUser(const CurrentUser& user) {
  return {.UserId = user.FriendId(),
          .Username = user.FriendName(),
          .GemsCount = user.Money(),
          .CurrentLevel = user.CurrentLevel(),
          .CurrentWorld = user.CurrentWorld(),
          .TotalLevelPlayed = user.TotalLevelPlayed(),
          .TotalLevelCleared = user.TotalLevelCleared(),
          .TotalCommunityLevelPlayed = user.TotalCommunityLevelPlayed(),
          .TotalCommunityLevelCleared = user.TotalCommunityLevelCleared(),
          .TotalCreatedLevel = user.TotalLevelCreated(),
          .TotalLevelShared = user.TotalLevelShared(),
          .TotalChallengeAccepted = user.TotalChallengeAccepted()};
}

// The id and name in `row` are neither used nor compared with `identity`, so the caller must pass
// rows that belong to that same player. An unknown hint name throws, and then no user is returned
// at all.
std::shared_ptr<CurrentUser> ConvertFromUserInfo(const CurrentUser& identity,
                                                 const UsersInformation& row,
                                                 const std::vector<UserHintInformation>& hints,
                                                 const std::vector<PlayerProgressTable>& progress) {
  auto user = std::make_shared<CurrentUser>(identity.Gender, identity.FriendName(),
                                            identity.FriendId(), "");
  user->SetMoney(row.GemsCount);
  user->SetCurrentLevel(row.CurrentLevel);
  user->SetCurrentWorld(row.CurrentWorld);
  user->SetTotalLevelPlayed(row.TotalLevelPlayed);
  user->SetTotalLevelCleared(row.TotalLevelCleared);
  user->SetTotalCommunityLevelPlayed(row.TotalCommunityLevelPlayed);
  user->SetTotalCommunityLevelCleared(row.TotalCommunityLevelCleared);
  user->SetTotalLevelCreated(row.TotalCreatedLevel);
  user->SetTotalLevelShared(row.TotalLevelShared);
  user->SetTotalChallengeAccepted(row.TotalChallengeAccepted);
  // Without any rows this hands over an empty map, not a null pointer, and the next line does the
  // same with an empty list.
  user->SetHints(CountHints(hints));
  user->SetProgress(ConvertProgressSavedInDBToCurrentUserProgress(progress));
  return user;
}

// Null hints and an empty map both give an empty result. DataService::AddUserHintInfo returns at
// once on an empty list, so neither erases what is stored.
std::vector<UserHintInformation> ConvertCurrentUserHintsToRows(const CurrentUser& user) {
  std::vector<UserHintInformation> rows;
  if (!user.Hints()) return rows;
  for (const auto& [kind, count] : *user.Hints()) {
    // A kind without a name could not be read back, and would take the whole user with it.
    if (const std::string name(base::NameOf(kind)); !name.empty()) {
      rows.push_back({.UserId = user.FriendId(), .HintType = name, .HintCount = count});
    }
  }
  return rows;
}

// The id comes from the entry and not from `user`, so a row may carry another id than
// user.FriendId(); DataService::SaveUserProgress looks under both. Entries are dereferenced
// directly, so the list must hold no null pointers.
std::vector<PlayerProgressTable> ConvertCurrentUserProgressToPlayerProgressTable(
    const CurrentUser& user) {
  std::vector<PlayerProgressTable> rows;
  if (!user.Progress()) return rows;
  for (const auto& entry : *user.Progress()) {
    rows.push_back({.UserId = entry->UserId, .World = entry->World, .Level = entry->Level});
  }
  return rows;
}

std::shared_ptr<PlayerProgressInfo> ConvertPlayerProgressTableIntoPlayerProgressInfo(
    const PlayerProgressTable& row) {
  return std::make_shared<PlayerProgressInfo>(
      PlayerProgressInfo{.UserId = row.UserId, .World = row.World, .Level = row.Level});
}

std::shared_ptr<ProgressList> ConvertProgressSavedInDBToCurrentUserProgress(
    const std::vector<PlayerProgressTable>& rows) {
  auto progress = std::make_shared<ProgressList>();
  for (const auto& row : rows) {
    progress->push_back(ConvertPlayerProgressTableIntoPlayerProgressInfo(row));
  }
  return progress;
}

// A kind without a name is still stored, with an empty HintType, whereas
// ConvertCurrentUserHintsToRows drops it.
OfflineStoreInformation ConvertHintToOffer(const Hint& hint) {
  return {.HintType = std::string(base::NameOf(hint.HintType)),
          .GemsCount = hint.GemsCount,
          .HintsCount = hint.HintCount};
}

// An empty name yields the enumeration's zero value and never reaches the parser. A name that is
// present but unknown still throws.
Hint ConvertOfferToHint(const OfflineStoreInformation& row) {
  // The server may sell a pack without a kind, which is stored without a name.
  return {.HintType = row.HintType.empty() ? HintTypes{} : FromStoredName<HintTypes>(row.HintType),
          .GemsCount = row.GemsCount,
          .HintCount = row.HintsCount};
}

// The owner is passed in and lives only in the row: ConvertPuzzleToPuzzleInfo does not carry it
// back.
Puzzle ConvertPuzzleInfoToPuzzle(const PuzzleInfo& puzzle, const std::string& user_id) {
  return {.PuzzleId = puzzle.PuzzleId,
          .UserId = user_id,
          .PuzzleType = std::string(base::NameOf(puzzle.Type)),
          .Creator = puzzle.Creator,
          .Rating = puzzle.Rating,
          .NumberOfTimesPlayed = puzzle.NumberOfTimesPlayed,
          .Question = puzzle.Question,
          .Solution = puzzle.Solution,
          .World = puzzle.World,
          .Level = puzzle.Level,
          .IsFavourite = puzzle.IsFavourite};
}

std::shared_ptr<PuzzleInfo> ConvertPuzzleToPuzzleInfo(const Puzzle& row) {
  return std::make_shared<PuzzleInfo>(PuzzleInfo{.Type = FromStoredName<PuzzleType>(row.PuzzleType),
                                                 .PuzzleId = row.PuzzleId,
                                                 .Creator = row.Creator,
                                                 .Rating = row.Rating,
                                                 .NumberOfTimesPlayed = row.NumberOfTimesPlayed,
                                                 .Question = row.Question,
                                                 .Solution = row.Solution,
                                                 .World = row.World,
                                                 .Level = row.Level,
                                                 .IsFavourite = row.IsFavourite});
}

// No kind is read from the row, so this conversion cannot fail on an unknown name. PuzzleId and
// Level stay at their defaults, and the row's TempId travels on as LocalSavedId, the id by which
// DataService::RemoveSavedCreatedPuzzle finds the row again.
std::shared_ptr<PuzzleInfo> MapCreatedPuzzleTableToPuzzleInfo(const CreatedPuzzlesTable& row) {
  return std::make_shared<PuzzleInfo>(PuzzleInfo{.Type = PuzzleType::CREATED,
                                                 .Creator = row.UserId,
                                                 .Question = row.Question,
                                                 .Solution = row.Answer,
                                                 .World = row.World,
                                                 .LocalSavedId = row.TempId});
}

// The status is neither checked nor stored. Pass only challenges that were given up, since
// MapGivenUpChallengeToCompletedChallenge reads every row back as GiveUp.
GivenUpChallengeInfo MapCompletedChallengeToGivenUpChallenge(const CompletedChallenge& challenge,
                                                             const std::string& user_id) {
  return {.PuzzleId = challenge.PuzzleId, .ChallengerId = challenge.Challenger, .UserId = user_id};
}

CompletedChallenge MapGivenUpChallengeToCompletedChallenge(const GivenUpChallengeInfo& row) {
  return {.Challenger = row.ChallengerId,
          .PuzzleId = row.PuzzleId,
          .Status = CompletedChallenge::Type::GiveUp};
}

}  // namespace state
