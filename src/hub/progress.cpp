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
  Receive(m_jabber.OnUnlockWorldSuccess, MSG_UNLOCK_WORLD_SUCCESS, [this](bool) {
    // A second payment for the same world is answered yes as well, and must not open another.
    if (hub.HighestUnlockedWorld < world_being_bought.value_or(hub.HighestUnlockedWorld + 1))
      hub.UnlockNextWorld();
  });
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
  // The server's first push comes before the editors' choice, and so before the game knows how
  // many levels each world has.
  if (!levels_known_since_login) {
    progress_awaiting_levels.push_back(pushed);
    return;
  }
  if (hub.CurrentUser()) MergePushedProgress(pushed);
  hub.OnPlayerProgressReceived.Raise();
}

// Once the editors' choice has come, or could not, a world's levels are known.
void MainApp::Impl::TakeProgressAwaitingLevels() {
  levels_known_since_login = true;
  if (!hub.CurrentUser()) return;
  // Until now a stored level of the editors' choice was read as its world's own last.
  MergeSavedProgress();
  Tell(&state::HeaderPort::AssignCurrentUser, "TakeProgressAwaitingLevels");
  for (const auto& pushed : std::exchange(progress_awaiting_levels, {})) {
    HandlePlayerProgressReceive(pushed);
  }
}

void MainApp::Impl::MergePushedProgress(const ProgressList& pushed) {
  const auto user = hub.CurrentUser();
  MergeSavedProgress();
  ProgressList solved_unheard;  // Worlds in which the device is ahead of the server.
  std::vector<int> named;
  for (const auto& entry : pushed) {
    if (entry->IsLocked) continue;
    if (!PuzzleState().IsProgressOfTheGame(entry->World, entry->Level)) {
      base::LogWarning("Skipping the pushed progress {}_{}", entry->World, entry->Level);
      continue;
    }
    named.push_back(entry->World);
    MergeWorld(*entry);
    const PlayerProgressInfo& merged = *FindWorld(*user->Progress(), entry->World);
    if (merged.Level > entry->Level) {
      solved_unheard.push_back(std::make_shared<PlayerProgressInfo>(merged));
    }
  }
  // The first push after a login is all that the server holds, and a world that the device opened
  // while offline, by winning the last level of the one before, is missing from it. A later push
  // may name only the world that changed.
  const bool whole = !std::exchange(progress_heard_since_login, true);
  for (const auto& held : *user->Progress()) {
    if (whole && std::ranges::find(named, held->World) == named.end()) {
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
  impl_->world_being_bought = world;
  impl_->m_jabber.UnlockWorld(world);
}

void MainApp::UnlockNextWorld() {
  if (!m_currentUser) return;
  HighestUnlockedWorld = base::SaturatingAdd(HighestUnlockedWorld, 1);
  if (FindWorld(ProgressOf(*m_currentUser), HighestUnlockedWorld)) return;
  impl_->OpenWorld(HighestUnlockedWorld);
  PuzzleState().UpdateUserInformation(records::ProgressRecord(*m_currentUser->Progress()),
                                      *m_currentUser, true);
  Tell(&MenuPort::PlayUnlockAnimation, HighestUnlockedWorld);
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
