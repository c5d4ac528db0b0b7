// A won level ends up in exactly one place: on the server, or else on the device, to be uploaded
// later. The board is cleared only once it is there.
#include "engine/ui/label.h"
#include "hub/main_app.h"
#include "puzzle/editor/button_level_making.h"
#include "puzzle/editor/level_making_manager.h"
#include "puzzle/screen/play_analytics.h"
#include "records/current_user.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/request_feedback.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/loading_manager.h"
#include "shell/services/puzzle_state.h"
#include "state/ports.h"
#include "state/util/util.h"

namespace puzzle {
namespace {

using records::PuzzleType;
using shell::CommonCanvasManager;
using shell::PuzzleState;

constexpr char kSavedToast[] = "Level has been saved successfully.";

const shell::ConnectivityHelper& Gate() { return shell::ConnectivityHelper::Instance(); }

void ShowBlockingSpinner() { shell::LoadingManager::Instance().EnableLoading(true); }

// With nobody signed in the answer is no, and no id is looked at.
bool IsSocialPlayer() {
  const auto user = state::SignedInUser();
  return user && state::Util::IsFacebookUser(user->FriendJid());
}

int LevelCount(PuzzleType type) {
  return static_cast<int>(hub::Hub().PuzzleStore.ListOf(type).size());
}

}  // namespace

// The world shown is the highest one that a piece on the board belongs to, counted from one.
void ButtonLevelMaking::EnableSavePanel() {
  worldNumberText->SetText("You've Created a puzzle for World " +
                           std::to_string(levelManager->GetMaxWorldIndex()));
  savePanel->SetActive(true);
}

void ButtonLevelMaking::OnSaveButton() {
  if (!GetIsSaving()) Save(Gate().IfNetworkErrorWithoutPrompt(), FollowUp::kNone);
}

void ButtonLevelMaking::OnSaveAndChallenge() {
  if (GetIsSaving()) return;
  // Asked once and passed on, so that the toast and the save go by the same answer. Offline, the
  // challenge is dropped and the level goes to the device; a player without the social login still
  // gets the level saved.
  const bool offline = Gate().IfNetworkErrorWithoutPrompt();
  if (IsSocialPlayer()) return Save(offline, FollowUp::kChallenge);
  if (!offline) state::QueueToast("Please login with facebook to challenge your friends.");
  Save(offline, FollowUp::kNone);
}

void ButtonLevelMaking::OnSaveAndFavourite() {
  if (!GetIsSaving()) Save(Gate().IfNetworkError(), FollowUp::kFavourite);
}

void ButtonLevelMaking::OnRetry() {
  // The toggle would start a run if none were on, hence the check. Stopping the run also hides the
  // save panel.
  if (!GetIsSaving() && isPlaying) TogglePlay();
}

void ButtonLevelMaking::OnCancelButton() {
  if (!GetIsSaving()) OnRestart();
}

void ButtonLevelMaking::OnShareViaClick() { CommonCanvasManager::Instance().NativeSharing(); }

int ButtonLevelMaking::CreatedLevelCount() { return LevelCount(PuzzleType::CREATED); }

void ButtonLevelMaking::ListenToSaves() {
  hub::MainApp& hub = hub::Hub();
  Listen(hub.OnSavePuzzleSuccess, &ButtonLevelMaking::OnSavePuzzleSuccess);
  Listen(hub.OnSavePuzzleError, &ButtonLevelMaking::OnSavePuzzleError);
  Listen(hub.OnAddPuzzleToFavouriteSuccess, &ButtonLevelMaking::OnAddPuzzleToFavouriteSuccess);
  Listen(hub.OnAddPuzzleToFavouriteError, &ButtonLevelMaking::OnAddPuzzleToFavouriteError);
  // These two answer the screen that was here before the restart.
  Listen(hub.OnChallengedFriendsSuccess, [] {
    shell::HideSpinner();
    CommonCanvasManager::Instance().OpenBiddingPanel();
  });
  Listen(hub.OnChallengedFriendsError, shell::FailRequest);
}

void ButtonLevelMaking::Save(bool offline, FollowUp follow_up) {
  if (offline) {
    // SavePuzzle does this itself on the other path, so either way PuzzleState has the current
    // level before a copy is made from it.
    levelManager->SetQuestionAndAnswer();
    return KeepOnDevice();
  }
  // Set before the request goes out, because both answer handlers ignore a reply that is not
  // awaited.
  awaited_ = Reply::kSave;
  follow_up_ = follow_up;
  shell::ShowSpinner();
  levelManager->SavePuzzle();
}

// If this fails too, the player has been told, and still has the board and the panel.
void ButtonLevelMaking::KeepOnDevice() {
  if (PuzzleState().SaveCreatedPuzzle()) OnRestart();
}

// Nobody will hear the answer now. If the server did get the level, it knows the upload for the
// same.
void ButtonLevelMaking::KeepUnansweredSave() {
  // Quitting and disabling can both come here. The exchange ends the wait, so the second call
  // stores no second copy.
  if (std::exchange(awaited_, Reply::kNone) == Reply::kSave) PuzzleState().SaveCreatedPuzzle();
}

// The wait is not ended here but in the branches: two of them clear it, and the favourite turns it
// into a wait of its own, so the save panel stays blocked until the last step. If the connection
// has gone by now, the follow-up is dropped and the level counts as simply saved.
void ButtonLevelMaking::OnSavePuzzleSuccess(const std::string& puzzle_id) {
  if (awaited_ != Reply::kSave) return;
  shell::HideSpinner();
  if (follow_up_ == FollowUp::kChallenge && !Gate().IfError()) {
    AskWhoWasChallenged(puzzle_id);
  } else if (follow_up_ == FollowUp::kFavourite && !Gate().IfNetworkError()) {
    AddToFavourites(puzzle_id);
  } else {
    FinishSave(kSavedToast);
  }
  // One is added for the level just saved, which the list is taken not to hold yet: with 4 in the
  // list, 5 is reported.
  Analytics().TrackEvent(shell::events::kCreateLevelSuccess, CreatedLevelCount() + 1);
}

void ButtonLevelMaking::OnSavePuzzleError(const std::string& error) {
  if (awaited_ != Reply::kSave) return;
  // Cleared before the restart in KeepOnDevice: disabling the screen with a save still awaited
  // would store the level twice.
  awaited_ = Reply::kNone;
  shell::FailRequest(error);
  KeepOnDevice();
}

void ButtonLevelMaking::AskWhoWasChallenged(const std::string& puzzle_id) {
  awaited_ = Reply::kNone;
  ShowBlockingSpinner();
  // The friends' answer comes to the screen that follows the restart, so the id has to be kept
  // outside this one.
  PuzzleState().tempPuzzleId = puzzle_id;
  hub::Hub().GetAlreadyChallengedFriends(puzzle_id);
  OnRestart();
}

void ButtonLevelMaking::AddToFavourites(const std::string& puzzle_id) {
  // With the wait moved on from the save, leaving no longer waits for an answer, and disabling the
  // screen stores no copy.
  awaited_ = Reply::kFavourite;
  ShowBlockingSpinner();
  hub::Hub().AddPuzzleToFavourite(puzzle_id);
  // The stored world counts from zero and the reported one from one: a level for World 3 is stored
  // as 2 and reported as 3.
  Analytics().AddOrRemoveFromFavouriteEvent(
      shell::events::kFavouriteMarking, LevelCount(PuzzleType::FAVOURITE),
      PuzzleState().CreatedPuzzleWorld + 1, shell::StringLiterals::CREATE_LEVEL_SCREEN_NAME);
}

void ButtonLevelMaking::OnAddPuzzleToFavouriteSuccess(bool added) {
  if (awaited_ != Reply::kFavourite) return;
  // A reply can arrive as a success and still say no. The wait is not cleared yet, so the error
  // handler accepts the call.
  if (!added) return OnAddPuzzleToFavouriteError("the favourite was refused");
  FinishSave("Level has been saved and added to favourite successfully.");
}

// The server has the level by now: a copy on the device would publish it a second time.
void ButtonLevelMaking::OnAddPuzzleToFavouriteError(const std::string& error) {
  if (awaited_ != Reply::kFavourite) return;
  shell::FailRequest(error);
  FinishSave(kSavedToast);
}

// If the screen is already leaving, the restart does nothing, and the cleared wait lets the
// leaving routine go on to the menu without using up its patience.
void ButtonLevelMaking::FinishSave(std::string toast) {
  awaited_ = Reply::kNone;
  shell::HideSpinner();
  state::QueueToast(std::move(toast));
  DisableSavePanel();
  OnRestart();
}

}  // namespace puzzle
