/*
 * Turns the editor's input into calls on the level manager, and switches the screen between
 * building and a test run. During a run the tool buttons are disabled and the blocks are faded
 * out. Leaving covers the screen, and the cover's active state doubles as the flag that blocks a
 * restart or a second exit. The routine that leaves gives a pending save some time to be answered
 * before it loads the menu.
 */
#include "puzzle/editor/button_level_making.h"

#include "engine/scene/find.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "puzzle/editor/level_making_manager.h"
#include "puzzle/editor/level_making_tutorial_manager.h"
#include "puzzle/effects/sounds.h"
#include "puzzle/hero/player_controller.h"
#include "puzzle/powers/tool_button.h"
#include "puzzle/screen/message_line.h"
#include "puzzle/screen/play_analytics.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/canvas/quit_manager.h"
#include "shell/canvas/request_feedback.h"
#include "shell/canvas/string_literals.h"
#include "shell/launch/loading_manager.h"

namespace puzzle {
namespace {

using shell::CommonCanvasManager;

// Long enough for the cover and the spinner to be seen.
constexpr auto kBeforeLeaving = 0.2s;
// How long leaving waits to hear whether the server has the level.
constexpr engine::Seconds kSavePatience = 5s;

}  // namespace

void ButtonLevelMaking::ShowMessage(std::string message) { errorText->Show(std::move(message)); }

void ButtonLevelMaking::ButtonPressed(Tool tool) {
  levelManager->ResetPowers();
  levelManager->ToggleCurentPower(tool) ? ShowSelected(tool) : Deselect(tool);
}

// The drag manager has already selected the tool, so there is no toggle here as there is for a
// press.
void ButtonLevelMaking::ButtonDragStarted(Tool tool) {
  levelManager->ResetPowers();
  ShowSelected(tool);
}

void ButtonLevelMaking::DeselectAllPowers() {
  for (const auto& [tool, button] : powerButtons) Deselect(tool);
}

void ButtonLevelMaking::TogglePlay() {
  if (isPlaying) {
    levelManager->playerController->StopGame();
    // The board can change from here on, and would no longer be the one that was won.
    DisableSavePanel();
    SetPlaying(false);
  } else if (levelManager->EndAssigned()) {
    levelManager->ResetPowers();
    levelManager->Play();
    SetPlaying(true);
  } else {
    ShowMessage("Start/End not placed.");
  }
}

// Loading the scene again is what empties the board. It is refused while leaving, so that a save
// which succeeds meanwhile does not bring the editor back in place of the menu.
void ButtonLevelMaking::OnRestart() {
  if (!IsLeaving()) engine::Scenes().Load(engine::Scenes().ActiveName());
}

// Each press deals with one thing only: an open panel first, then the tutorial, and the way out
// last.
void ButtonLevelMaking::HandleBackButton() {
  auto& canvas = CommonCanvasManager::Instance();
  auto& tutorial = node().Get<LevelMakingTutorialManager>();
  if (!canvas.commonPanelStack.Empty()) {
    canvas.CloseTopPanel();
    return;
  }
  if (tutorial.IsTutorialOn()) return tutorial.DisableAnimation();
  if (IsLeaving()) return;

  if (levelManager->IsThereAnyProgress()) {
    canvas.ConfirmDialog().ShowCustomMessage(
        "Alert", "Are you sure you want to leave? You will lose your current progress!",
        [](bool quit) {
          // Not always this one: a save that ends under the question loads the scene again.
          if (auto* screen = engine::FindComponent<ButtonLevelMaking>()) screen->QuitCallback(quit);
        });
  } else {
    QuitCallback(true);
  }
  Sounds().StopCharacterSounds();
  levelManager->ResetPowers();
}

void ButtonLevelMaking::QuitCallback(bool quit) {
  auto& canvas = CommonCanvasManager::Instance();
  // With no progress to lose, this runs without the question having been opened, so the panel is
  // closed only if it is on top.
  if (canvas.commonPanelStack.Peek() == canvas.QuitPanel.get()) canvas.CloseTopPanel();
  if (!quit) return;
  if (!engine::Scenes().IsFading()) StartRoutine(Leave());
  Analytics().TrackEvent(shell::events::kCreateLevelFail, CreatedLevelCount());
}

void ButtonLevelMaking::OnCreate() {
  levelManager = node().Get<LevelMakingManager>();
  ListenForLife(levelManager->playerController->TestRunWon, &ButtonLevelMaking::EnableSavePanel);
}

void ButtonLevelMaking::OnEnable() {
  SetPlaying(false);
  ListenToSaves();
}

void ButtonLevelMaking::OnUpdate() {
  if (engine::Input().TakeBackKey()) HandleBackButton();
}

// When the game quits, the shell's services may have gone first.
void ButtonLevelMaking::OnDisable() {
  KeepUnansweredSave();
  if (auto* spinner = shell::LoadingManager::Find()) spinner->DisableLoading();
  if (auto* sounds = shell::AudioManager::Find()) sounds->StopCharacterSounds();
}

void ButtonLevelMaking::ShowSelected(Tool tool) {
  Sounds().PlayPowerTap();
  // Every button is redrawn, so the one pressed before is released without having to know which it
  // was.
  for (const auto& [other, button] : powerButtons) ShowPressed(*button, other == tool);
}

void ButtonLevelMaking::Deselect(Tool tool) {
  if (powerButtons.contains(tool)) ShowPressed(*powerButtons.at(tool), false);
  // StopPower ignores a tool that is not in hand, so this can be called for each button in turn.
  levelManager->StopPower(tool);
}

void ButtonLevelMaking::SetPlaying(bool playing) {
  isPlaying = playing;
  playing ? levelManager->FadeOutBlocks() : levelManager->FadeInBlocks();
  playButton->SetVisible(!playing);
  StopButton->SetVisible(playing);
  for (const auto& [tool, button] : powerButtons) button->SetInteractable(!playing);
}

engine::Routine ButtonLevelMaking::Leave() {
  CoverScreen->SetActive(true);
  shell::ShowSpinner();
  // A save answered from here on ends as a plain save: no favourite or challenge request follows
  // from a screen that is going away.
  follow_up_ = FollowUp::kNone;
  engine::Seconds waited{};
  // Waits at least once, then in steps of 0.2 s until the save is answered or 5 s have been
  // counted, about 25 steps. A save still unanswered then is kept on the device when the screen is
  // disabled.
  do {
    co_await engine::Wait(kBeforeLeaving);
    waited += kBeforeLeaving;
  } while (awaited_ == Reply::kSave && waited < kSavePatience);
  engine::Scenes().Load(shell::StringLiterals::MENU_SCENE);
}

}  // namespace puzzle
