/*
 * Builds the hint button in the corner and the panel it opens, both wired to one HintController on
 * the camera's node. The button opens the panel, and inside it the player can buy hints, spend one
 * on the solution, or close it again.
 */
#include "art/ui/widgets.h"
#include "puzzle/hints/hint_controller.h"
#include "puzzle/screen/button_game_play.h"
#include "scenes/play/panels.h"

namespace scenes::play {
namespace {

using art::ButtonSize;
using art::Tone;
using puzzle::HintController;

constexpr float kPanelWidth = 290;
constexpr float kTileSize = 96;

// Fills the controller's handles for the open state. The panel starts hidden, so the corner button
// is what the player sees first.
void BuildOpenPanel(engine::Node& canvas, HintController& hints) {
  auto& card = art::Card(canvas).Named("HintPanel").Hidden();
  card.Anchor(ui::kBottomLeft).Margin(art::kScreenMargin).Width(kPanelWidth).Gap(12);
  art::PopsIn(card);
  hints.hintPanel = card.node();

  auto& stock = art::Row(card);
  hints.AllstepsCount =
      art::Amount(stock, art::Picture::kHint, "0", art::kTitleSize).Named("HintsLeft");
  art::IconButton(stock, "BuyHints", art::Icon::kAdd, Tone::kGold, ButtonSize::kSmall)
      .OnClick(hints, &HintController::BuyHints);
  art::Caption(card, "Spend one hint to see the whole solution.");
  hints.SolveButton =
      art::PrimaryButton(art::Row(card), "Solve").OnClick(hints, &HintController::ToggleHintButton);
  art::CornerCross(card, "CloseHints").OnClick(hints, &HintController::DisableHintPanel);
}

}  // namespace

// ButtonGamePlay must already be on the camera's node, because its HintButton is set here.
void BuildHintPanel(engine::Node& canvas, engine::Node& camera) {
  auto& hints = camera.Add<HintController>();
  auto& button = art::TileButton(art::Corner(canvas, ui::kBottomLeft), "Hint", art::Picture::kHint,
                                 "Hint", Tone::kBrand)
                     .Size(kTileSize)
                     .OnClick(hints, &HintController::OpenHintPanel);
  hints.hintButton = button.node();
  // The same button goes to two owners: the hint controller and the screen's ButtonGamePlay.
  hints.HintOpenButton = camera.Get<puzzle::ButtonGamePlay>().HintButton = button;
  // The number of hints is shown in two places, this badge and the amount in the panel. They are
  // separate texts, so a change has to reach both.
  hints.AllstepsCountInCollapse = art::Badge(button, "0", Tone::kPink).Named("HintCount");
  BuildOpenPanel(canvas, hints);
}

}  // namespace scenes::play
