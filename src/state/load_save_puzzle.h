// The state that outlives every scene: the level set, what the menu and the play board hand each
// other, and the way to the local files and the database. Main thread only.
//
// The app makes one at start-up, once the platform's services are provided, and destroys it last.
// It needs no per-frame, pause or quit call. Nothing here throws: what fails is logged.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/service.h"
#include "records/login_type.h"
#include "records/menu_state.h"
#include "records/progress.h"
#include "records/puzzle_info.h"
#include "records/store.h"
#include "state/levels/built_in_levels.h"
#include "state/levels/puzzles.h"

namespace records {
class CurrentUser;
struct CompletedChallenge;
}  // namespace records

namespace state {

class DataService;

class LoadSavePuzzle {
 public:
  // Null while there is none.
  static LoadSavePuzzle* LoadInstance() { return base::Find<LoadSavePuzzle>(); }

  explicit LoadSavePuzzle(float seconds_since_launch = 0);
  ~LoadSavePuzzle();

  // Forgets the player at logout, here and in the hub, the menu, the toasts, the header, the lives
  // and the ads.
  void Reset();

  float GetFirstLoadTime() const { return first_load_time_; }

  // ---- Level counts. Worlds and levels count from 0.

  int GetMaxWorlds() const { return kWorldCount; }
  int GetMaxPuzzles() const { return kLevelsPerWorld; }
  // These three include the editors' choice levels.
  int GetPuzzlesInWorld(int world) const;
  int GetNumberOfPuzzlesInCurrentWorld() const { return GetPuzzlesInWorld(current_world_); }
  int GetTotalPuzzles() const;
  // Whether a player can have come this far: in one of the worlds and no further than its levels
  // go, or with nothing solved in the one past the last, which the very last win opens.
  bool IsProgressOfTheGame(int world, int level) const;

  int GetCurrentWorld() const { return current_world_; }
  void SetCurrentWorld(int world) { current_world_ = world; }
  int GetPuzzle() const { return current_puzzle_; }
  void SetCurrentPuzzle(int level) { current_puzzle_ = level; }

  // ---- The hand-over between screens.

  void SetLastMenuState(records::MenuState state) { lastState = state; }
  void SetCurrentMenuScene(records::CurrentScene scene) { currentScene = scene; }
  void SetSelectedBid(int gems) { SelectedBidForChallenge = gems; }
  void ResetMyLevelFlags();
  void ResetCreatedPuzzleVariables();

  // Each marks a first tap as reported, for good.
  void SetHomeScreenFirstClick();
  void SetSettingScreenFirstClick();
  void SetMyLevelFirstClick();
  void SetStoreSkuFirstClick();

  // ---- Rewards.

  // Asks the hub, unless CurrentLevelReward is that level's already.
  void FetchRewardForLevel(int world, int level);
  // The hub calls these with the answers to GetReward and UpdateCurrentUserInfo.
  void HandleGetRewardSuccess(const records::RewardsInfo& reward) { CurrentLevelReward = reward; }
  void HandleGetRewardError(const std::string& error);
  void OnUpdateCurrentUserError(const std::string& error);
  // Gives back the life that a won level cost, and notes it in the journal; the two reach the disk
  // together, at once.
  void ReturnLife();
  // Writes ahead what ReturnLife will keep, so that it need not wait for the disk then.
  void PrepareReturnLife() const;

  // ---- Files.

  // The editor's levels and answers; both files only grow. A read that fails gives the text last
  // read, if any.
  void SavePuzzleToFile(std::string_view question);
  std::optional<std::string> LoadPuzzleFromFile();
  // The number of levels in the file.
  int GetMaxPuzzleIndex();
  void SaveSolutionToFile(std::string_view answer);
  std::optional<std::string> LoadSolutionFromFile();
  // Keeps a capture of the screen as the picture of the level last saved.
  void SaveScreenShot(std::string_view png);

  // The progress file is a note of the last win; the database holds the real progress.
  std::optional<std::string> GetProgress();
  // Notes a win in the level set. After a world's last level the map moves to the next world.
  void SaveProgress(int world, int level, int c_world, int c_level);
  // Writes ahead what SaveProgress with the same numbers will save, so that it need not wait for
  // the disk then. Nothing is saved until it is called.
  void PrepareProgress(int world, int level, int c_world, int c_level) const;

  void SaveUserPreference(std::string_view text);
  std::string LoadUserPreference() const;
  void SaveOfflineStoreInfo(std::string_view text);
  std::string LoadOfflineStoreInfo() const;

  // ---- The database.

  // Both null when nothing is stored. A stored row of one of the worlds is read within the levels
  // that the world has now: one past them gives the world's last, since the editors' choice may not
  // have come yet or may have grown shorter, and one below gives nothing solved. A row of any other
  // world that is no progress of the game is left out.
  std::shared_ptr<records::PlayerProgressInfo> GetSavedProgress(int world,
                                                                const std::string& user_id);
  std::shared_ptr<records::ProgressList> GetAllProgress(const std::string& user_id);
  // Stored levels only ever rise.
  void SaveUserProgress(const records::CurrentUser& user);
  void ClearUserProgress(const std::string& user_id);

  // Stores the progress when asked to, and sends `sync_data` when the game is online.
  void UpdateUserInformation(const std::string& sync_data, const records::CurrentUser& user,
                             bool save_to_db);
  // Counters, hints and progress.
  void SaveUserInformation(const records::CurrentUser& user);
  // A new user made of what is stored; when nothing is, the signed-in user itself, or null.
  std::shared_ptr<records::CurrentUser> GetUserInformation(const std::string& user_id);

  // Refills OfflineStoreInfo::Instance.
  records::OfflineStoreInfo& GetOfflineStoreInfo();
  void SaveOfflineStoreInfo(const records::OfflineStoreInfo& store);

  void SavePuzzles(const records::PuzzleList& puzzles, const std::string& user_id);
  void SavePuzzle(const records::PuzzleInfo& puzzle, const std::string& user_id);
  void UpdateFavouritePuzzle(const std::string& puzzle_id, const std::string& user_id,
                             bool is_favourite);
  records::PuzzleList GetAllPuzzles(const std::string& user_id);
  records::PuzzleList GetAllPuzzlesByType(records::PuzzleType type, const std::string& user_id);

  // Keeps the level just made until it can be uploaded, and tells the player either way. When the
  // answer is false it was not stored, and the editor must keep its board.
  bool SaveCreatedPuzzle();
  // The signed-in player's levels that wait for upload; nothing when they cannot be read.
  std::optional<records::PuzzleList> GetSavedCreatedPuzzles();
  void RemoveSavedCreatedPuzzles(const records::PuzzleList& puzzles);

  // Challenges that the signed-in player gave up offline.
  void AddGivenUpChallengeInfo(const records::CompletedChallenge& challenge);
  // Nothing when there are none.
  std::optional<std::vector<records::CompletedChallenge>> GetAllGivenUpChallenges();
  void RemoveGivenUpChallenge(const records::CompletedChallenge& challenge);
  void RemoveAllGivenUpChallengesOfCurrentUser();
  void RemoveAllGivenUpChallenges();

  // The level set.
  Puzzles p;
  const std::unique_ptr<DataService> dataService;

  // The level being played, when it is not from the level set.
  bool isTempPuzzle = false;
  std::string tempPuzzle;
  std::string tempSolution;
  std::string tempCreator;
  std::string tempPuzzleId;
  int tempPuzzleWorld = 0;
  // The length of the list it was opened from, and its place there.
  int tempPuzzleLength = 0;
  int currPuzzleCounter = 0;

  records::PuzzleType currentPuzzleType = records::PuzzleType::DEFAULT;
  // The level chosen in the friends' level panel.
  std::shared_ptr<records::PuzzleInfo> selectedPuzzle;
  // Nothing until the server has reported it.
  std::optional<records::RewardsInfo> CurrentLevelReward;

  // The level last opened from a list, to play or to send.
  std::string challengePuzzleId;
  bool isChallengeOn = false;
  // Gems for each friend.
  int SelectedBidForChallenge = 0;

  // The level just made in the editor.
  std::string CreatedPuzzleQuestion;
  std::string CreatedPuzzleAnswer;
  int CreatedPuzzleWorld = 0;

  // Where the menu is, and where it returns to.
  records::CurrentScene currentScene = records::CurrentScene::Menu;
  records::MenuState lastState = records::MenuState::LogIn;
  std::vector<records::MenuState> PreviousStates;
  int LastWorldNumber = 0;
  // The highest open world, which the level lists send with their queries.
  int unlockedWorld = 0;
  // The world whose opening the map has yet to show; 0 for none.
  int UnlockedWorldForUnlockAnimation = 0;

  // Which of the player's own lists have been fetched.
  bool IsCreatedPuzzleLoaded = false;
  bool IsFavouritePuzzleLoaded = false;
  bool IsByFriendsPuzzleLoaded = false;

  records::LoginType loginType = records::LoginType::GUEST;
  bool isLoginInitiated = false;
  // Set by a logout, until the level map has taken note.
  bool loggedOut = false;

  // For analytics: 1 once that first tap was reported.
  int HomeScreenFirstClick = 0;
  int SettingScreenFirstClick = 0;
  int MyLevelFirstClick = 0;
  int StoreSkuFirstClick = 0;
  // Counted since the lives pop-up last opened.
  int LifeRequestSend = 0;
  int LifeClaim = 0;

 private:
  static void CheckAndClearAchievementImages();
  static void WriteProgress(int world, int level, int c_world, int c_level);
  // The text of the progress file once that level is won.
  std::string ProgressAfter(int world, int level, int c_world, int c_level) const;

  const float first_load_time_;
  int current_world_ = 0;
  int current_puzzle_ = 0;
  std::optional<std::string> last_read_puzzles_;
  std::optional<std::string> last_read_solutions_;

  base::Provided<LoadSavePuzzle> provided_{*this};
};

}  // namespace state
