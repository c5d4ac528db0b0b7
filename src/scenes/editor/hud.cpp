/*
 * Lays out what stands round the board while a level is being made: the title plate, the tutorial
 * and clear buttons, and a foot row with the tools, play and stop. It creates no components of its
 * own. BuildHud gets them from the camera's node, binds the buttons to them and stores in them the
 * parts that they must change later.
 */
#include "art/ui/widgets.h"
#include "puzzle/editor/button_level_making.h"
#include "puzzle/editor/level_making_tutorial_manager.h"
#include "puzzle/screen/message_line.h"
#include "scenes/editor/panels.h"
#include "scenes/play/controls.h"

namespace scenes::editor {
namespace {

using art::Icon;
using art::Tone;
using engine::Node;
using puzzle::ButtonLevelMaking;
using puzzle::LevelMakingTutorialManager;

void BuildTitle(Node& canvas, ButtonLevelMaking& screen) {
  auto& back = BuildBackButton(canvas).OnClick(screen, &ButtonLevelMaking::HandleBackButton);
  // Turns the back button's parent into the glass plate, so that the arrow, the pencil and the
  // title share one background. It relies on BuildBackButton putting the button in a holder of its
  // own.
  auto& plate = art::Glass(*back.node().Parent()).Flowing(ui::Flow::kRow);
  plate.Padding({12, 6, art::kScreenMargin, 6}).Gap(art::kTightGap).AlignItems(ui::Align::kCenter);
  art::Image(plate, art::Picture::kPencil);
  art::OutlinedText(plate, "Level Editor");
}

// Far from the tools, since one of them wipes the board.
void BuildExtras(Node& canvas, ButtonLevelMaking& screen, LevelMakingTutorialManager& tutorial) {
  auto& corner = art::Corner(canvas, ui::kTopRight).Margin({art::kScreenMargin, 12}).Gap(12);
  // Kept by the tutorial manager, which also handles the tap. Clear needs no such reference, as
  // nothing here changes it afterwards.
  tutorial.PlayTutorialButton =
      art::IconButton(corner, "Tutorial", Icon::kQuestion)
          .OnClick(tutorial, &LevelMakingTutorialManager::OnEnableTutorial)
          .node();
  art::TextButton(corner, "Clear", Tone::kPlain, Icon::kDelete)
      .OnClick(screen, &ButtonLevelMaking::OnRestart);
}

}  // namespace

// The camera must already carry ButtonLevelMaking and LevelMakingTutorialManager.
void BuildHud(Node& canvas, Node& camera) {
  auto& screen = camera.Get<ButtonLevelMaking>();
  BuildTitle(canvas, screen);
  BuildExtras(canvas, screen, camera.Get<LevelMakingTutorialManager>());

  auto& foot = art::Row(canvas).Anchor(ui::kBottom).FillWidth().AlignItems(ui::Align::kEnd);
  foot.Padding({art::kScreenMargin, 10});
  // The tools sit in a row of their own that grows, so they get the width that play and stop leave
  // over.
  BuildToolBar(art::Row(foot).Grow(), camera);
  // Play and stop call the same TogglePlay, so the handler goes by the screen's state and not by
  // which button was tapped.
  screen.playButton = BuildPlayButton(foot).OnClick(screen, &ButtonLevelMaking::TogglePlay);
  screen.StopButton = BuildStopButton(foot).OnClick(screen, &ButtonLevelMaking::TogglePlay);
  screen.errorText = BuildMessageLine(canvas);
}

}  // namespace scenes::editor
