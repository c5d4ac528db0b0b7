/*
 * A request goes out in UseHint and comes back as one of the hub's events; `asked_` spans the time
 * between, so that a second request is not sent meanwhile. Both handlers clear it and close the
 * panel, and success goes on to PlaceSteps, which plays the answer in the `showing_` slot.
 * Restarting that slot drops steps still being placed. SetWaiting ties the lock on the controls to
 * the spinner, and DisableHintPanel lifts both.
 */
#include "puzzle/hints/hint_controller.h"

#include "base/log.h"
#include "base/numbers.h"
#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "puzzle/board/cube_instance_manager.h"
#include "puzzle/board/pattern_manager.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/level/solution.h"
#include "puzzle/powers/power_manager.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/paywall.h"
#include "puzzle/screen/play_analytics.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/connectivity_helper.h"
#include "shell/canvas/quit_manager.h"
#include "shell/canvas/request_feedback.h"
#include "shell/services/puzzle_state.h"
#include "state/ports.h"

namespace puzzle {
namespace {

using records::HintTypes;
using shell::PuzzleState;

constexpr auto kSettleTime = 0.1s;
constexpr auto kStepTime = 0.5s;
constexpr engine::Vec3 kShake{0, 0.1f, 0};
constexpr auto kShakeTime = 0.15s;

// Nobody signed in counts as no hints, which leads UseHint to the store offer.
int HintsHeld(HintTypes kind) {
  const auto user = state::SignedInUser();
  return user ? user->HintCount(kind) : 0;
}

void TweenCube(engine::Node* cube) {
  if (cube) motion::ShakePosition(*cube, kShake, kShakeTime);
}

}  // namespace

void HintController::OpenHintPanel() {
  Sounds().PlayButtonTapOpen();
  hintPanel->SetActive(true);
  hintButton->SetActive(false);
  HintAnalytics(shell::events::kGameplayHints);
}

void HintController::DisableHintPanel() {
  // Unlocks the controls but leaves `asked_` alone, so closing the panel does not cancel a
  // request: asking again just brings the wait back.
  SetWaiting(false);
  hintPanel->SetActive(false);
  hintButton->SetActive(true);
  Sounds().PlayButtonTapClose();
}

void HintController::BuyHints() { shell::CommonCanvasManager::Instance().OnStoreButton("Hints"); }

void HintController::SetHintsButtons() {
  // Without a user the captions stay as they are, rather than show 0 left.
  if (!state::SignedInUser()) return;
  const auto caption = [](ui::Button* button, std::string_view steps, HintTypes kind) {
    if (button) button->SetText(fmt::format("{} Step - {} left", steps, HintsHeld(kind)));
  };
  caption(OneHintButton.get(), "1", HintTypes::FIRSTSTEP);
  caption(TwoHintsButton.get(), "2", HintTypes::SECONDSTEP);
  caption(AllHintsButton.get(), "All", HintTypes::ALLSTEPS);
}

void HintController::ToggleHintButton() {
  if (!shell::ConnectivityHelper::Instance().IfNetworkError()) UseHint(HintTypes::ALLSTEPS);
}

void HintController::EnableHints(HintTypes kind) {
  if (!node().Get<shell::InteractibilityBasedOnInternetController>().IsConnected) {
    return state::QueueToast("Not able to connect to internet, please try again after some time.");
  }
  selectedNumOfHints = kind;
  StopShowing();
  UseHint(kind);
}

// The order of the tests matters: a request under way is noticed before the count is read, so a
// second tap neither spends another hint nor offers the store.
void HintController::UseHint(HintTypes kind) {
  if (!node().Get<PatternManager>().IsReady()) return;
  // The controls may have been closed under the wait; one answer shows the whole solution.
  if (asked_) return SetWaiting(true);
  if (HintsHeld(kind) == 0) return OpenStoreToBuyHint();
  hub::Hub().UseHint({.Type = kind, .Count = 1});
  asked_ = true;
  SetWaiting(true);
  HintAnalytics(shell::events::kGameplayHintsUse);
}

void HintController::ShowHint(int steps) { Restart(showing_, PlaceSteps(steps)); }

void HintController::OnEnable() {
  hub::MainApp& hub = hub::Hub();
  Listen(hub.OnUseHintSuccess, &HintController::HandleUseHintSuccess);
  Listen(hub.OnUseHintError, &HintController::HandleUseHintError);
  Listen(hub.FireOnPlayerUpdateMoneyReceived, &HintController::AssignHintsText);
  Listen(hub.OnLoginSuccess, [this] {
    asked_ = false;  // An answer that was under way went down with the old connection.
    DisableHintPanel();
  });
  asked_ = false;
  // AssignHintsText keeps this number when the user has no entry for all steps, so an old count
  // has to be cleared before it runs.
  allHintsCount = 0;
  DisableHintPanel();
  AssignHintsText();
}

void HintController::HandleUseHintSuccess(bool accepted) {
  // A refusal arrives as a success event with false, and gets the same clean-up as an error.
  if (!accepted) return HandleUseHintError("The hint was refused");
  asked_ = false;
  AssignHintsText();
  DisableHintPanel();
  ShowHint(kAllSteps);
  node().Get<ButtonGamePlay>().HintUsed = true;
}

void HintController::HandleUseHintError(const std::string& error) {
  asked_ = false;
  shell::FailRequest(error);
  node().Get<ButtonGamePlay>().HintUsed = false;
  DisableHintPanel();
}

void HintController::OpenStoreToBuyHint() {
  shell::CommonCanvasManager::Instance().ConfirmDialog().ShowCustomMessage(
      "Whoa!!!", "You have 0 hints. Do you want to buy hints?", [](bool buy) {
        if (buy) OpenStoreAtPaywall("Hints");
      });
  HintAnalytics(shell::events::kGameplayHintsPaywall);
}

void HintController::AssignHintsText() {
  const auto user = state::SignedInUser();
  if (user && user->Hints() && user->Hints()->Contains(HintTypes::ALLSTEPS)) {
    allHintsCount = user->HintCount(HintTypes::ALLSTEPS);
  }
  AllstepsCount->SetText(std::to_string(allHintsCount));
  AllstepsCountInCollapse->SetText(std::to_string(allHintsCount));
}

void HintController::SetWaiting(bool waiting) {
  SolveButton->SetInteractable(!waiting);
  // The control is the play screen's too, which locks it during a run and a build.
  HintOpenButton->SetInteractable(!waiting && node().Get<ButtonGamePlay>().CanUseBoard());
  waiting ? shell::ShowSpinner() : shell::HideSpinner();
}

void HintController::SetNumberOfPowers() {
  auto& solution = node().Get<Solution>();
  if (!PuzzleState().isTempPuzzle) solution.SetCurrentSolution();
  totalNumofHints = 0;
  for (const auto& section : solution.Current().values) totalNumofHints += std::ssize(section);
  // The buttons need 1, 2 and 3 entries, and a portal pair counts as two: an arrow and a pair
  // enable all three, a lone arrow just the first. `needed` also rises past an absent button,
  // which keeps the numbers with their buttons.
  for (int needed = 1; const auto& button : {OneHintButton, TwoHintsButton, AllHintsButton}) {
    if (button) button->SetInteractable(totalNumofHints >= needed);
    ++needed;
  }
}

engine::Routine HintController::PlaceSteps(int steps) {
  // The server's answer may find the hero running, or the next level growing.
  node().Get<ButtonGamePlay>().StopRun();
  while (node().Get<PatternManager>().IsBuilding()) co_await engine::NextFrame();

  // Read after the build is over, because the answer has to belong to the level now on the board.
  SetNumberOfPowers();
  auto placements = PlacementsOf(node().Get<Solution>().Current());
  // kAllSteps is -1 and so no index, which leaves the list whole, as does a number at or above its
  // length. Of 5 placements, 2 keeps the first two.
  if (base::HasIndex(placements, steps)) placements.resize(steps);
  auto& powers = node().Get<PowerManager>();
  const auto& cubes = node().Get<CubeInstanceManager>();
  powers.RefreshCurrentPuzzle();
  co_await engine::Wait(kSettleTime);

  for (std::size_t placed = 0; placed < placements.size(); ++placed) {
    const Placement& step = placements[placed];
    co_await engine::Wait(kStepTime);
    // Tested afresh at each step, since the waits give the player time to change the board.
    if (!powers.Fits(step)) {
      powers.Place(step);  // Which logs and skips it.
      continue;
    }
    // The player may have spent meanwhile what this step needs, on cells outside the answer.
    const int needed = step.power == Powers::Portal ? 2 : 1;
    // The span holds the steps before this one, the first two when the third is due, so that they
    // can be told from the player's own powers. A portal needs two in stock, one for each end.
    powers.TakeBackStock(step.power, needed, std::span(placements).first(placed));
    powers.Place(step);
    TweenCube(cubes.FindCube(step.cell));
    if (step.power == Powers::Portal) TweenCube(cubes.FindCube(step.partner));
  }
}

void HintController::HintAnalytics(std::string_view event) const {
  const auto user = state::SignedInUser();
  if (!user) return;
  int total = 0;
  if (user->Hints()) {
    // The kinds are added together, and the sum stops at the limit of int rather than overflow.
    for (const auto& [kind, count] : *user->Hints()) total = base::SaturatingAdd(total, count);
  }
  shell::NumberParameters parameters{
      {"Total hints", total}, {"Total Attempts", node().Get<ButtonGamePlay>().NumberOfAttempts}};
  AddLevelPlace(parameters);
  Analytics().TrackEvent(event, parameters);
}

}  // namespace puzzle
