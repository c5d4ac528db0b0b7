/*
 * Runs a tab's list of levels from request to row action. RequestPuzzles marks the tab busy and
 * asks the hub, whose signals, connected in OnEnable, end the wait and lead to ShowLevels. Row
 * actions look the level up by index, ask Allows, and then either fill in the shared PuzzleState
 * or send a request. A favourite change waits in pending_ until its answer comes, and leaving the
 * tab gives up on whatever is still open.
 */
#include "community/level_list_tab.h"

#include <algorithm>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/find.h"
#include "engine/ui/recycling_list.h"
#include "hub/main_app.h"
#include "puzzle/thumbnails/screen_capture_manager.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/notification_queue_manager.h"
#include "shell/launch/loading_manager.h"
#include "shell/menu/menu_controller.h"
#include "shell/services/puzzle_state.h"

namespace community {
namespace {

using hub::Hub;
using records::PuzzleInfo;
using records::PuzzleList;
using records::PuzzleType;
using shell::PuzzleState;

void ReportFailure(const std::string& error) {
  base::LogWarning("A level's request failed: {}", error);
  shell::NotificationQueueManager::Instance().DisplayDefaultErrorMessage(error);
}

void MarkIn(const PuzzleList& levels, const std::string& puzzle_id, bool is_favourite) {
  // Goes through the whole list and changes the shared records themselves, so whoever holds the
  // same record sees the new mark.
  for (const auto& level : levels) {
    if (level->PuzzleId == puzzle_id) level->IsFavourite = is_favourite;
  }
}

}  // namespace

const std::string& ThumbnailKey(const PuzzleInfo& level) {
  return level.PuzzleId.empty() ? level.LocalSavedId : level.PuzzleId;
}

void LevelListTab::OnEnable() {
  ListenForLists();
  ListenForFavourites();
  ListenForChallenges();
  Listen(sR->ValueChanged, [this] {
    // One pull moves the list many times; without this test each movement past the mark could send
    // another request.
    if (!fetching_) OnScrollerValueChanged();
  });
  ShowEmptyNotice(false);
}

void LevelListTab::OnDisable() {
  // A hidden tab does not hear the answer that would clear this, and left set it would block
  // pulling on the next showing.
  fetching_ = false;
  // Its answer will go unheard, so no list that is kept can be trusted.
  if (std::exchange(pending_, std::nullopt)) PuzzleState().ResetMyLevelFlags();
  // For the same reason nobody else would take down this tab's blocker and spinner.
  SetBusy(false);
}

// The list.

void LevelListTab::RequestPuzzles() {
  // Set before the request goes out, so that an answer can only come after it and end the wait
  // properly.
  fetching_ = true;
  SetBusy(true);
  Hub().GetPuzzles({.Type = std::string(base::NameOf(type_)),
                    .World = std::to_string(PuzzleState().unlockedWorld)});
}

void LevelListTab::ListenForLists() {
  const auto finish = [this] {
    fetching_ = false;
    SetBusy(false);
  };
  Listen(Hub().*arrived_, [=, this] {
    // The wait ends before the handler runs, so a handler is free to start a new fetch.
    finish();
    OnGetPuzzlesSuccess();
  });
  Listen(Hub().OnGetPuzzlesError, [=, this](const std::string& error, PuzzleType type) {
    // Tabs share this error signal, so answers about other types are passed over. The arrival
    // signal needs no such test, being chosen per tab.
    if (type != type_) return;
    finish();
    OnGetPuzzlesError(error);
  });
}

void LevelListTab::OnGetPuzzlesSuccess() {
  ShowLevels(Hub().PuzzleStore.ListOf(type_));
  // Must follow ShowLevels, which clears the flag on the assumption that its levels come from
  // elsewhere.
  from_store_ = true;
  ShowEmptyNotice(levels_.empty());
}

void LevelListTab::ShowLevels(PuzzleList levels) {
  levels_ = std::move(levels);
  from_store_ = false;
  sR->SetTotalCount(std::ssize(levels_));
  // Refilling starts again from the top, whereas DropLevel refreshes the cells to keep the
  // position.
  sR->RefillCells();
}

void LevelListTab::DropLevel(const std::string& puzzle_id) {
  const auto named = [&](const auto& level) { return level->PuzzleId == puzzle_id; };
  std::erase_if(levels_, named);
  // The hub's list loses the level too, so MatchesStore still holds afterwards and play can run on
  // through the remaining levels.
  auto& stored = Hub().PuzzleStore.PuzzleList;
  // Looked up first, because indexing a missing type would add an empty list to the store.
  if (stored.contains(type_)) std::erase_if(stored[type_], named);
  sR->SetTotalCount(std::ssize(levels_));
  sR->RefreshCells();
}

void LevelListTab::ShowEmptyNotice(bool shown) {
  OnEmptyText->SetActive(shown);
  // With rows to show as well, it takes a place above them.
  ui::Rect::Of(*OnEmptyText).floating = levels_.empty();
}

bool LevelListTab::MatchesStore() const {
  const auto key = [](const auto& level) -> const std::string& { return ThumbnailKey(*level); };
  // Compares length, order and keys. With A, B, C here and A, C, B in the hub the answer is no,
  // though the levels are the same.
  return from_store_ && std::ranges::equal(levels_, Hub().PuzzleStore.ListOf(type_), {}, key, key);
}

void LevelListTab::SetBusy(bool busy) {
  if (PanelBlocker) PanelBlocker->SetActive(busy);
  // When the game ends the spinner may be gone first.
  auto* spinner = shell::LoadingManager::Find();
  // The blocker has been dealt with by now, so it is switched even when the spinner is gone.
  if (!spinner) return;
  if (busy) {
    spinner->EnableLoading();
  } else {
    spinner->DisableLoading();
  }
}

// One level.

std::shared_ptr<PuzzleInfo> LevelListTab::GetPuzzle(int index) const {
  return base::HasIndex(levels_, index) ? levels_[index] : nullptr;
}

render::TexturePtr LevelListTab::GetTex(int index) const {
  const auto level = GetPuzzle(index);
  const auto* camera = engine::FindComponent<puzzle::ScreenCaptureManager>();
  return level && camera ? camera->GetPuzzleTex(ThumbnailKey(*level)) : nullptr;
}

void LevelListTab::CreatePuzzle(int index) const {
  const auto level = GetPuzzle(index);
  auto* camera = engine::FindComponent<puzzle::ScreenCaptureManager>();
  if (level && camera) camera->CreatePuzzleTex(ThumbnailKey(*level), level->Question);
}

void LevelListTab::PlayButtonClicked(int index) {
  const auto level = GetPuzzle(index);
  if (!level || !Allows(Action::kPlay, *level)) return;

  state::LoadSavePuzzle& play = PuzzleState();
  play.isTempPuzzle = true;
  play.currentPuzzleType = type_;
  // Play starts at this index and tempPuzzleLength sets where it ends. For the fourth of ten rows
  // the index is 3 and the length is 10 if the list matches the hub's, otherwise 4, which makes
  // this level the last.
  play.currPuzzleCounter = index;
  // The play screen takes the next level from the hub's list, so any other list ends here. So does
  // one that is being fetched again: the answer replaces the hub's list, perhaps in another order.
  play.tempPuzzleLength = MatchesStore() && !fetching_ ? std::ssize(levels_) : index + 1;
  play.tempPuzzle = level->Question;
  play.tempSolution = level->Solution;
  play.tempCreator = level->Creator;
  play.tempPuzzleId = play.challengePuzzleId = level->PuzzleId;
  play.tempPuzzleWorld = level->World;
  shell::MenuController::Instance().EnableFriendsLevelPanel(true);
}

void LevelListTab::SharePuzzle(int index) {
  const auto level = GetPuzzle(index);
  if (!level) return;
  PuzzleState().isTempPuzzle = true;
  PuzzleState().tempCreator = level->Creator;
  PuzzleState().tempPuzzleWorld = level->World;
  shell::CommonCanvasManager::Instance().NativeSharing();
}

// Challenges.

void LevelListTab::ChallengeButtonClicked(int index) {
  const auto level = GetPuzzle(index);
  if (!level || !Allows(Action::kChallenge, *level)) return;
  // Stored before asking, as the success signal carries no level. The friend picker later reads
  // tempPuzzleId when it sends the challenge.
  PuzzleState().tempPuzzleId = PuzzleState().challengePuzzleId = level->PuzzleId;
  SetBusy(true);
  Hub().GetAlreadyChallengedFriends(level->PuzzleId);
  OnRequested(Action::kChallenge, *level);
}

void LevelListTab::ListenForChallenges() {
  // The panel opens only once the hub has answered; until then the tab stays busy.
  Listen(Hub().OnChallengedFriendsSuccess, [this] {
    SetBusy(false);
    shell::CommonCanvasManager::Instance().OpenBiddingPanel();
  });
  Listen(Hub().OnChallengedFriendsError, [this](const std::string& error) {
    SetBusy(false);
    ReportFailure(error);
  });
}

// Favourites.

void LevelListTab::ChangeFavourite(int index, bool is_favourite) {
  const Action action = is_favourite ? Action::kAddFavourite : Action::kRemoveFavourite;
  const auto level = GetPuzzle(index);
  // One change at a time: an answer tells just whether it was an add or a removal, so two open
  // adds could not be told apart.
  if (!level || pending_ || !Allows(action, *level)) return;
  // Recorded before the request, so that TakeAnswered can recognise the answer whenever it comes.
  pending_ = {level->PuzzleId, is_favourite};
  SetBusy(true);
  if (is_favourite) {
    Hub().AddPuzzleToFavourite(level->PuzzleId);
  } else {
    Hub().RemovePuzzleFromFavourite(level->PuzzleId);
  }
  OnRequested(action, *level);
}

void LevelListTab::ListenForFavourites() {
  // One helper wires both kinds of change, so adding and removing follow the same rules.
  const auto listen = [this](bool is_favourite, auto& success, auto& failure) {
    Listen(success, [=, this] {
      if (const auto change = TakeAnswered(is_favourite)) {
        OnFavouriteChanged(change->puzzle_id, is_favourite);
      } else {
        PuzzleState().ResetMyLevelFlags();  // Another screen has changed some level.
      }
    });
    Listen(failure, [=, this](const std::string& error) {
      // A failure that is not this tab's own changed no level, so it is passed over without a
      // message.
      if (TakeAnswered(is_favourite)) ReportFailure(error);
    });
  };
  listen(true, Hub().OnAddPuzzleToFavouriteSuccess, Hub().OnAddPuzzleToFavouriteError);
  listen(false, Hub().OnRemovePuzzleFromFavouriteSuccess, Hub().OnRemovePuzzleFromFavouriteError);
}

// Ends the wait for the pending change, if that is what an answer of this kind is to.
std::optional<LevelListTab::FavouriteChange> LevelListTab::TakeAnswered(bool is_favourite) {
  // While an add is pending, the answer to a removal returns nothing here and the add goes on
  // waiting.
  if (!pending_ || pending_->is_favourite != is_favourite) return std::nullopt;
  SetBusy(false);
  // Hands the change over and empties pending_ in one step, which lets the next tap through.
  return std::exchange(pending_, std::nullopt);
}

void LevelListTab::OnFavouriteChanged(const std::string& puzzle_id, bool is_favourite) {
  // Each list has a record of its own for the same level.
  MarkIn(levels_, puzzle_id, is_favourite);
  for (const auto& [type, stored] : Hub().PuzzleStore.PuzzleList) {
    MarkIn(stored, puzzle_id, is_favourite);
  }
  // The favourites list itself has gained or lost a level, which marking records cannot show, so
  // its loaded flag falls.
  PuzzleState().IsFavouritePuzzleLoaded = false;
  sR->RefreshCells();
}

}  // namespace community
