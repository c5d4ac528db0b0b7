// LoadSavePuzzle: start-up, level counts, rewards and the logout.
#include "state/load_save_puzzle.h"

#include "base/log.h"
#include "base/numbers.h"
#include "platform/preferences.h"
#include "state/app_data.h"
#include "state/database/data_service.h"
#include "state/files/file_helper.h"
#include "state/ports.h"

namespace state {
namespace {

using base::Find;

// Shared by ReturnLife and PrepareReturnLife, so that what is written ahead carries the same
// reason as what is kept later.
constexpr char kReturnedLifeReason[] = "Solved";

// A first tap that is reported once for each installation.
struct FirstClick {
  // Preferences must be provided before this runs, since the service is used without a null check.
  void Load(LoadSavePuzzle& state) const {
    state.*flag = base::Use<platform::Preferences>().GetInt(key);
  }
  void Mark(LoadSavePuzzle& state) const {
    state.*flag = 1;
    base::Use<platform::Preferences>().SetInt(key, 1);
  }

  // The name under which installations keep the mark; under another name an earlier tap would no
  // longer be found.
  const char* key;
  int LoadSavePuzzle::*flag;
};

constexpr FirstClick kHomeScreen{"HomeScreenFirstClick", &LoadSavePuzzle::HomeScreenFirstClick};
constexpr FirstClick kSettings{"SettingScreenFirstClick", &LoadSavePuzzle::SettingScreenFirstClick};
constexpr FirstClick kMyLevels{"MyLevelFirstClick", &LoadSavePuzzle::MyLevelFirstClick};
constexpr FirstClick kStoreItem{"StoreSkuFirstClick", &LoadSavePuzzle::StoreSkuFirstClick};

}  // namespace

LoadSavePuzzle::LoadSavePuzzle(float seconds_since_launch)
    : dataService(std::make_unique<DataService>("TAZU.db")),
      first_load_time_(seconds_since_launch) {
  AppData::UseDeploymentLinks();
  FileHelper::CreateFolder(AppData::PUZZLE_IMAGE_DIRECTORY());
  // A new FirstClick has to join this list too, or its field stays 0 after a restart though the
  // mark was stored.
  for (const auto& click : {kHomeScreen, kSettings, kMyLevels, kStoreItem}) click.Load(*this);
  CheckAndClearAchievementImages();
}

// Defaulted here and not in the header, where DataService is only declared: unique_ptr needs the
// complete type to delete it.
LoadSavePuzzle::~LoadSavePuzzle() = default;

void LoadSavePuzzle::Reset() {
  WriteProgress(0, 0, 0, 0);
  loginType = records::LoginType::GUEST;
  isLoginInitiated = false;
  ResetMyLevelFlags();
  loggedOut = true;
  challengePuzzleId.clear();

  // Each port is looked up on its own and passed over when it is not provided, so a logout also
  // works while some of the screens are absent.
  if (auto* hub = Find<HubPort>()) hub->ForgetPlayer();
  if (auto* menu = Find<MenuTabsPort>()) menu->ResetTabs();
  if (auto* toasts = Find<ToastPort>()) toasts->ClearMessageQueue();
  if (auto* header = Find<HeaderPort>()) header->ClearUserImage();
  if (auto* lives = Find<LivesPort>()) lives->StopTimer();

  ResetCreatedPuzzleVariables();
  UnlockedWorldForUnlockAnimation = 0;
  if (auto* ads = Find<AdsPort>()) ads->Reset();
}

// With 3 editors' choice levels in world 1 this gives 53, so its levels run from 0 to 52. Without
// a hub, or for a world that the hub has no list for, it gives 50. That holds for a world outside
// the game too, so check the world first where it matters.
int LoadSavePuzzle::GetPuzzlesInWorld(int world) const {
  const auto* hub = Find<HubPort>();
  if (!hub || !base::HasIndex(hub->EditorsChoice(), world)) return kLevelsPerWorld;
  return kLevelsPerWorld + static_cast<int>(hub->EditorsChoice()[world].size());
}

bool LoadSavePuzzle::IsProgressOfTheGame(int world, int level) const {
  using records::PlayerProgressInfo;
  if (world == kWorldCount) return level == PlayerProgressInfo::kNothingSolved;
  // The world is checked before GetPuzzlesInWorld, which would give 50 for an unknown world as
  // well. With no editors' choice, level 49 of world 2 passes and level 50 does not.
  return world >= 0 && world < kWorldCount && level >= PlayerProgressInfo::kNothingSolved &&
         level < GetPuzzlesInWorld(world);
}

int LoadSavePuzzle::GetTotalPuzzles() const {
  int total = 0;
  for (int world = 0; world < kWorldCount; ++world) total += GetPuzzlesInWorld(world);
  return total;
}

void LoadSavePuzzle::ResetMyLevelFlags() {
  IsCreatedPuzzleLoaded = false;
  IsFavouritePuzzleLoaded = false;
  IsByFriendsPuzzleLoaded = false;
}

void LoadSavePuzzle::ResetCreatedPuzzleVariables() {
  CreatedPuzzleWorld = 0;
  CreatedPuzzleQuestion.clear();
  CreatedPuzzleAnswer.clear();
}

void LoadSavePuzzle::SetHomeScreenFirstClick() { kHomeScreen.Mark(*this); }
void LoadSavePuzzle::SetSettingScreenFirstClick() { kSettings.Mark(*this); }
void LoadSavePuzzle::SetMyLevelFirstClick() { kMyLevels.Mark(*this); }
void LoadSavePuzzle::SetStoreSkuFirstClick() { kStoreItem.Mark(*this); }

void LoadSavePuzzle::FetchRewardForLevel(int world, int level) {
  if (CurrentLevelReward && CurrentLevelReward->World == world &&
      CurrentLevelReward->Level == level) {
    return;
  }
  // Dropped before asking, so that the reward of the level before is not taken for this one while
  // the answer is on its way, or when there is no hub to ask.
  CurrentLevelReward.reset();
  if (auto* hub = Find<HubPort>()) hub->GetReward(world, level);
}

void LoadSavePuzzle::HandleGetRewardError(const std::string& error) {
  base::LogError("Cannot get the level's reward: {}", error);
  // Left empty, so the next FetchRewardForLevel asks the hub again, even for the same level.
  CurrentLevelReward.reset();
}

void LoadSavePuzzle::OnUpdateCurrentUserError(const std::string& error) {
  base::LogError("Cannot send the progress: {}", error);
}

void LoadSavePuzzle::ReturnLife() {
  if (auto* lives = Find<LivesPort>()) lives->IncreaseLifeAndNote(kReturnedLifeReason);
}

void LoadSavePuzzle::PrepareReturnLife() const {
  if (auto* lives = Find<LivesPort>()) lives->PrepareIncreaseLifeAndNote(kReturnedLifeReason);
}

}  // namespace state
