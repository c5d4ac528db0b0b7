// Between the game's records and the database's rows. Reading a row whose enumeration name is
// unknown throws std::runtime_error.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/challenge_info.h"
#include "records/current_user.h"
#include "state/database/rows.h"

namespace state {

UsersInformation ConvertFromCurrentUser(const records::CurrentUser& user);
// A new user with the stored numbers, and with the name, id and gender of `identity`.
std::shared_ptr<records::CurrentUser> ConvertFromUserInfo(
    const records::CurrentUser& identity, const UsersInformation& row,
    const std::vector<UserHintInformation>& hints,
    const std::vector<PlayerProgressTable>& progress);

std::vector<UserHintInformation> ConvertCurrentUserHintsToRows(const records::CurrentUser& user);

std::vector<PlayerProgressTable> ConvertCurrentUserProgressToPlayerProgressTable(
    const records::CurrentUser& user);
std::shared_ptr<records::PlayerProgressInfo> ConvertPlayerProgressTableIntoPlayerProgressInfo(
    const PlayerProgressTable& row);
std::shared_ptr<records::ProgressList> ConvertProgressSavedInDBToCurrentUserProgress(
    const std::vector<PlayerProgressTable>& rows);

OfflineStoreInformation ConvertHintToOffer(const records::Hint& hint);
records::Hint ConvertOfferToHint(const OfflineStoreInformation& row);

Puzzle ConvertPuzzleInfoToPuzzle(const records::PuzzleInfo& puzzle, const std::string& user_id);
std::shared_ptr<records::PuzzleInfo> ConvertPuzzleToPuzzleInfo(const Puzzle& row);
std::shared_ptr<records::PuzzleInfo> MapCreatedPuzzleTableToPuzzleInfo(
    const CreatedPuzzlesTable& row);

GivenUpChallengeInfo MapCompletedChallengeToGivenUpChallenge(
    const records::CompletedChallenge& challenge, const std::string& user_id);
records::CompletedChallenge MapGivenUpChallengeToCompletedChallenge(
    const GivenUpChallengeInfo& row);

}  // namespace state
