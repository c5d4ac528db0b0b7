/*
 * Lays out the play screen's standing controls: back and level switch at the top left, reset,
 * speed and play at the bottom right, and the message line in the middle. Their clicks go to the
 * ButtonGamePlay on the camera's node, which gets handles to the widgets it has to update.
 */
#include "art/ui/widgets.h"
#include "puzzle/screen/button_game_play.h"
#include "puzzle/screen/message_line.h"
#include "scenes/play/controls.h"
#include "scenes/play/panels.h"

namespace scenes::play {
namespace {

using art::ButtonSize;
using art::Icon;
using art::Tone;
using engine::Node;
using puzzle::ButtonGamePlay;

// Any wider, and the next-level button would cover the dial of the board's far corner.
constexpr float kLevelLabelWidth = 144;
constexpr float kWorldNameSize = 18;
constexpr float kSpeedButtonWidth = 84;

// `parent` is the row that begins with the back button, so the switch stands beside it. The name
// and the number are separate texts on one plate between the two arrows.
void BuildLevelSwitch(Node& parent, ButtonGamePlay& screen) {
  auto& row = art::Row(parent, 4).Named("LevelSwitch");
  screen.levelSwitch = row.node();
  screen.leftButton =
      art::IconButton(row, "PreviousLevel", Icon::kChevronLeft, Tone::kPlain, ButtonSize::kSmall)
          .OnClick(screen, &ButtonGamePlay::OnLeftButton);
  auto& plate = art::Glass(row).Width(kLevelLabelWidth).Padding({4, 6}).Gap(0);
  screen.levelName = art::OutlinedText(plate, "", kWorldNameSize).Named("LevelName");
  screen.levelNumber = art::OutlinedText(plate, "", art::kBodySize).Named("LevelNumber");
  screen.rightButton =
      art::IconButton(row, "NextLevel", Icon::kChevronRight, Tone::kPlain, ButtonSize::kSmall)
          .OnClick(screen, &ButtonGamePlay::OnRightButton);
  screen.textColor = {engine::Rgb(0xE4FFB8), engine::Rgb(0xA5F3FF), engine::Rgb(0xF1E9FF)};
}

// Play and stop are two buttons in the same row with the same handler, TogglePlay, so the handler
// has to go by the state of the run and not by which button was tapped.
void BuildRunControls(Node& canvas, ButtonGamePlay& screen) {
  // The buttons differ in size, so they are aligned at their ends and not at their middles.
  auto& row = art::Corner(canvas, ui::kBottomRight).Gap(12).AlignItems(ui::Align::kEnd);
  screen.RefreshButton = art::IconButton(row, "Reset", Icon::kReplay)
                             .OnClick(screen, &ButtonGamePlay::OnRefreshButton);
  auto& speed = art::TextButton(row, "2X", Tone::kBrand).Named("Speed");
  // Minimum and width are the same, so the button holds its size when the label changes and its
  // neighbours stay put.
  speed.MinWidth(kSpeedButtonWidth).Width(kSpeedButtonWidth);
  // OnClick returns the button, so its label can be taken in the same statement. SpeedText is that
  // label and not the button.
  screen.SpeedText = speed.OnClick(screen, &ButtonGamePlay::OnSpeedButton).label;
  screen.playButton = BuildPlayButton(row).OnClick(screen, &ButtonGamePlay::TogglePlay);
  screen.StopButton = BuildStopButton(row).OnClick(screen, &ButtonGamePlay::TogglePlay);
}

}  // namespace

// Needs ButtonGamePlay on the camera's node before the call: it is looked up here, not added.
void BuildHud(Node& canvas, Node& camera) {
  auto& screen = camera.Get<ButtonGamePlay>();
  // The middle of the top stays free for what stands on the board's last row.
  auto& back = BuildBackButton(canvas).OnClick(screen, &ButtonGamePlay::HandleBackButton, true);
  BuildLevelSwitch(*back.node().Parent(), screen);
  BuildRunControls(canvas, screen);
  screen.errorText = BuildMessageLine(canvas);
}

}  // namespace scenes::play
