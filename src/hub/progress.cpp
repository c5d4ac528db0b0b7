// How far the player has come, as the device and the server each know it, and where others stand
// on the level map. Merging only ever raises a level.
#include <algorithm>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "hub/main_app_impl.h"
#include "state/load_save_puzzle.h"

namespace hub {
namespace {

using records::PlayerProgressInfo;
using records::ProgressList;

constexpr int kLevelsOnAMap = 50;

PlayerProgressInfo* FindWorld(const ProgressList& progress, int world) {
  const auto found = std::ranges::find(progress, world, &PlayerProgressInfo::World);
  return found == progress.end() ? nullptr : found->get();
}

ProgressList& ProgressOf(records::CurrentUser& user) {
  if (!user.Progress()) user.SetProgress(std::make_shared<ProgressList>());
  return *user.Progress();
}

}  // namespace

void MainApp::Impl::ConnectProgress() {
  Route(m_jabber.OnPlayerProgressReceived, MSG_PLAYER_PROGRESS_RECEIVED,
        &Impl::HandlePlayerProgressReceive);
  Receive(m_jabber.OnUnlockWorldSuccess, MSG_UNLOCK_WORLD_SUCCESS,
          [this](bool) { hub.UnlockNextWorld(); });
  Route(m_jabber.OnUnlockWorldError, MSG_UNLOCK_WORLD_ERROR, &Impl::HandleUnlockWorldError);
  Route(m_jabber.OnPlayerProgressForLevelScreenSuccess,
        MSG_PLAYER_PROGRESS_FOR_LEVEL_SCREEN_SUCCESS,
        &Impl::HandlePlayerProgressForLevelScreenSuccess);
  RouteLogged(m_jabber.OnPlayerProgressForLevelScreenError,
              MSG_PLAYER_PROGRESS_FOR_LEVEL_SCREEN_ERROR, "GetPlayerProgressForLevelScreen");
}

void MainApp::Impl::MergeWorld(const PlayerProgressInfo& reached) {
  hub.HighestUnlockedWorld = std::max(hub.HighestUnlockedWorld, reached.World);
  ProgressList& progress = ProgressOf(*hub.CurrentUser());
  if (PlayerProgressInfo* held = FindWorld(progress, reached.World)) {
    held->Level = std::max(held->Level, reached.Level);
  } else {
    progress.push_back(std::make_shared<PlayerProgressInfo>(reached));
    progress.back()->UserId = hub.CurrentUser()->FriendId();
  }
}

void MainApp::Impl::OpenWorld(int world) {
  MergeWorld({.World = world, .Level = PlayerProgressInfo::kNothingSolved});
}

// Afterwards the player has a progress list, even when nothing was saved.
void MainApp::Impl::MergeSavedProgress() {
  ProgressOf(*hub.CurrentUser());
  if (const auto saved = PuzzleState().GetAllProgress(hub.CurrentUser()->FriendId())) {
    for (const auto& world : *saved) MergeWorld(*world);
  }
}

engine::Routine MainApp::FetchSavedUserProgress() {
  while (!m_currentUser) co_await engine::Wait(0.1s);
  impl_->MergeSavedProgress();
  PuzzleState().SaveUserProgress(*m_currentUser);
  Tell(&state::HeaderPort::AssignCurrentUser, "FetchSavedUserProgress");
}

void MainApp::Impl::HandlePlayerProgressReceive(const ProgressList& pushed) {
  if (hub.CurrentUser()) MergePushedProgress(pushed);
  hub.OnPlayerProgressReceived.Raise();
}

void MainApp::Impl::MergePushedProgress(const ProgressList& pushed) {
  const auto user = hub.CurrentUser();
  MergeSavedProgress();
  ProgressList solved_unheard;  // Worlds in which the device is ahead of the server.
  std::vector<int> open_on_server;
  for (const auto& entry : pushed) {
    if (entry->IsLocked || entry->World < 0) continue;
    open_on_server.push_back(entry->World);
    MergeWorld(*entry);
    const PlayerProgressInfo& merged = *FindWorld(*user->Progress(), entry->World);
    if (merged.Level > entry->Level) {
      solved_unheard.push_back(std::make_shared<PlayerProgressInfo>(merged));
    }
  }
  // A world that the device opened while offline, by winning the last level of the one before, is
  // one that the server has never heard of.
  for (const auto& held : *user->Progress()) {
    if (held->World >= 0 &&
        std::ranges::find(open_on_server, held->World) == open_on_server.end()) {
      solved_unheard.push_back(std::make_shared<PlayerProgressInfo>(*held));
    }
  }

  if (const auto* highest = FindWorld(*user->Progress(), hub.HighestUnlockedWorld)) {
    user->SetCurrentLevel(highest->Level);
  }
  user->SetCurrentWorld(hub.HighestUnlockedWorld);
  PuzzleState().SaveUserProgress(*user);
  if (!solved_unheard.empty()) hub.UpdateCurrentUserInfo(records::ProgressRecord(solved_unheard));
  Tell(&state::HeaderPort::AssignCurrentUser, "HandlePlayerProgressReceive");
}

void MainApp::UnlockWorld(int world) {
  impl_->worldBeingBought_ = world;
  impl_->m_jabber.UnlockWorld(world);
}

// Opens the world that was paid for. A second answer for it, as when it was asked for twice,
// opens no other: the server takes the gems once.
void MainApp::UnlockNextWorld() {
  if (!m_currentUser) return;
  const int world = impl_->worldBeingBought_.value_or(base::SaturatingAdd(HighestUnlockedWorld, 1));
  if (FindWorld(ProgressOf(*m_currentUser), world)) return;
  impl_->OpenWorld(world);
  PuzzleState().UpdateUserInformation(records::ProgressRecord(*m_currentUser->Progress()),
                                      *m_currentUser, true);
  Tell(&MenuPort::PlayUnlockAnimation, world);
  OnUnlockWorld.Raise();
}

void MainApp::Impl::HandleUnlockWorldError(const std::string& error) {
  base::LogWarning("UnlockWorld failed: {}", error);
  if (base::EqualsIgnoreCase(error, "timeout")) {
    state::QueueToast(
        "World unlock failed. Please Check you internet/wifi connection and try again.");
  } else if (base::EqualsIgnoreCase(error, "Insufficient gems")) {
    Tell(&CanvasPort::AskPlayer, "Not Enough Gems", "You do not have sufficient gems. Buy more",
         BuyOptionCallback);
    Tell(&CanvasPort::InsufficientGems, "Unlock World");
  } else {
    state::QueueToast("Something went wrong  :(. Please try again later.");
  }
}

void MainApp::BuyOptionCallback(bool buy) {
  if (buy) Tell(&CanvasPort::OpenStoreAtPaywall);
}

void MainApp::GetPlayerProgressForLevelScreen() {
  impl_->m_jabber.GetPlayerProgressForLevelScreen();
}

void MainApp::Impl::HandlePlayerProgressForLevelScreenSuccess(
    const records::LevelScreenProgressList& players) {
  hub.PlayerProgressForLevelScreen.clear();
  for (const auto& player : players) {
    if (player->Level < 0 || player->Level >= kLevelsOnAMap) {
      base::LogInfo("player info: {}", player->ToString());
    }
    hub.PlayerProgressForLevelScreen[player->World][player->Level].push_back(player);
    hub.DownloadPlayerPic(player);
  }
}

}  // namespace hub
