/*
 * Switches the store's pages as tabs are tapped and keeps its hint offers for the next session. A
 * tap goes through OnTabClick, which plays the sound, lets ChangeStoreOption set the buttons and
 * pages, and then reports the tab's name. On quitting, the current offers are copied into the
 * snapshot, if there is one, and handed to PuzzleState.
 */
#include "shell/store/store_controller.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/request_feedback.h"
#include "shell/services/analytics/analytics_helper.h"
#include "shell/services/audio_manager.h"
#include "shell/services/puzzle_state.h"
#include "state/app_data.h"

namespace shell {
namespace {

using records::StoreOptions;

bool IsListed(StoreOptions tab) {
  return std::ranges::count(state::AppData::AVAILABLE_STORE_TABS, tab) > 0;
}

}  // namespace

void StoreController::ChangeStoreOption(StoreOptions option) {
  StoreController& store = Instance();
  store.current_ = option;
  for (const auto& [name, tab] : store.tabs) {
    // A tab without a page is passed over whole, so its button's selected look is left as it was.
    if (!tab.page) continue;
    tab.button->SetSelected(name == option);
    if (name != option) tab.page->SetActive(false);
  }
  // Indexing adds an empty entry for an option the map lacks; its null page then fails the test,
  // so nothing is shown.
  if (const auto& page = store.tabs[option].page) page->SetActive(IsListed(option));
}

void StoreController::OnTabClick(StoreOptions option) {
  AudioManager::Instance().PlayButtonTab();
  ChangeStoreOption(option);
  AnalyticsHelper::Instance().TrackEvent(events::kStoreTabClicked, "Tab", base::NameOf(option));
}

void StoreController::OnTapjoyButtonClick() {
  if (!ConnectivityHelper::Instance().IfNetworkError()) ShowSpinner();
}

std::vector<records::Hint> StoreController::LoadHints() {
  using enum records::HintTypes;
  constexpr int kOffers = 10;
  constexpr records::Hint kOneStep{.HintType = FIRSTSTEP, .GemsCount = 10, .HintCount = 1};
  constexpr records::Hint kSolution{.HintType = ALLSTEPS, .GemsCount = 20, .HintCount = 1};
  constexpr records::Hint kTwoSteps{.HintType = SECONDSTEP, .GemsCount = 20, .HintCount = 3};
  std::vector<records::Hint> offers;
  for (int i = 0; i < kOffers; ++i) {
    // Even places are tested first, so 0, 2, 4, 6 and 8 give one step, 3 and 9 the solution, and
    // 1, 5 and 7 two steps.
    offers.push_back(i % 2 == 0 ? kOneStep : i % 3 == 0 ? kSolution : kTwoSteps);
  }
  return offers;
}

void StoreController::OnEnable() {
  for (const auto& [name, tab] : tabs) {
    if (tab.button && !IsListed(name)) tab.button->SetVisible(false);
  }
}

void StoreController::OnDisable() { HideSpinner(); }

void StoreController::OnQuit() {
  if (!snapshot) return;
  snapshot->Hints = availableHints;
  SaveOfflineStoreInfo(*snapshot);
}

void SaveOfflineStoreInfo(const records::OfflineStoreInfo& info) {
  PuzzleState().SaveOfflineStoreInfo(info);
}

records::OfflineStoreInfo& LoadOfflineStoreInfo() { return PuzzleState().GetOfflineStoreInfo(); }

}  // namespace shell
