// The local SQLite database. Queries answer in table order. Main thread only.
//
// An operation marked "logged" logs its failure and answers as if nothing were stored. The others
// throw std::runtime_error, which LoadSavePuzzle's wrappers log.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "state/database/rows.h"

namespace state {

class Connection;

class DataService {
 public:
  // Opens or creates the file of that name in the data folder. One that cannot be used is logged
  // and left as it is; every operation then fails.
  explicit DataService(std::string_view database_name);
  ~DataService();

  std::vector<Puzzle> GetAllPuzzles(std::string_view user_id);
  std::vector<Puzzle> GetPuzzlesByType(std::string_view type, std::string_view user_id);
  void SavePuzzle(const Puzzle& puzzle);
  void SavePuzzles(const std::vector<Puzzle>& puzzles);
  void UpdateFavouritePuzzleInfo(std::string_view puzzle_id, std::string_view user_id,
                                 bool is_favourite);

  std::optional<UsersInformation> GetUserInfo(std::string_view user_id);
  void AddUserInfo(const UsersInformation& user);
  // Takes over only the numbers above 0, so that a freshly built user erases nothing.
  void UpdateUserInformation(const UsersInformation& user);

  std::vector<UserHintInformation> GetUserHintInfo(std::string_view user_id);
  void AddUserHintInfo(const UserHintInformation& hint);
  // Replaces the rows of the player whom the first names.
  void AddUserHintInfo(const std::vector<UserHintInformation>& hints);

  std::vector<OfflineStoreInformation> GetOfflineStoreInfo();
  void AddOfflineStoreInfo(const OfflineStoreInformation& offer);
  // Replaces every stored offer.
  void AddOfflineStoreInfo(const std::vector<OfflineStoreInformation>& offers);

  std::vector<PlayerProgressTable> GetAllProgress(std::string_view user_id);            // Logged.
  std::optional<PlayerProgressTable> GetProgress(std::string_view user_id, int world);  // Logged.
  // Keeps one row a world, whose level only ever rises.
  void SaveUserProgress(const std::vector<PlayerProgressTable>& progress, std::string_view user_id);
  void ClearUserProgress(std::string_view user_id);

  std::vector<CreatedPuzzlesTable> GetSavedCreatedPuzzles(std::string_view user_id);
  void SaveCreatedPuzzle(const CreatedPuzzlesTable& puzzle);
  void RemoveSavedCreatedPuzzle(std::string_view temp_id);
  void RemoveAllSavedCreatedPuzzle();

  void AddChallengeInfo(const ChallengeInformation& challenge);  // Logged.
  std::vector<ChallengeInformation> GetChallengeInfo(std::string_view challenger_id,
                                                     std::string_view puzzle_id);
  void RemoveChallengeInfo(std::string_view challenger_id, std::string_view puzzle_id);

  // All logged. An alert without an id is ignored.
  void AddAlertInfo(const AlertInformation& alert);
  std::optional<AlertInformation> GetAlertInfo(std::string_view alert_id);
  void RemoveAlertInfo(std::string_view alert_id);
  void ClearAllAlertInfo();

  // All logged. A challenge without a level or a challenger is ignored.
  void AddGivenUpChallengeInfo(const GivenUpChallengeInfo& challenge);
  std::vector<GivenUpChallengeInfo> GetAllGivenUpChallenges(std::string_view user_id);
  void RemoveGivenUpChallenge(const GivenUpChallengeInfo& challenge);
  void RemoveAllGivenUpChallenges();
  void RemoveAllGivenUpChallengesByUserId(std::string_view user_id);

 private:
  std::optional<PlayerProgressTable> FindProgress(std::string_view user_id, int world);

  std::unique_ptr<Connection> connection_;
};

}  // namespace state
