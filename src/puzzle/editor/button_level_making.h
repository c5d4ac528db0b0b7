// The editor's screen: the tool buttons, the test run, the ways to save a level and the way out.
// Only a won test run opens the save panel, so every saved level can be solved.
#pragma once

#include <map>
#include <string>

#include "engine/scene/node.h"
#include "puzzle/editor/tools.h"

namespace ui {
class Button;
class Label;
}  // namespace ui

namespace puzzle {

class LevelMakingManager;
class MessageLine;

class ButtonLevelMaking : public engine::Component {
 public:
  std::map<Tool, engine::Handle<ui::Button>> powerButtons;
  engine::Handle<ui::Button> playButton, StopButton;
  engine::Handle<engine::Node> savePanel;
  engine::Handle<ui::Label> worldNumberText;
  engine::Handle<MessageLine> errorText;
  engine::Handle<engine::Node> CoverScreen;

  bool GetIsPlaying() const { return isPlaying; }
  bool GetIsSaving() const { return awaited_ != Reply::kNone; }
  void ShowMessage(std::string message);

  // The tool bar.
  void ButtonPressed(Tool tool);
  void ButtonDragStarted(Tool tool);
  void ButtonDragEnded(Tool tool) { Deselect(tool); }
  void DeselectAllPowers();

  void TogglePlay();
  void OnRestart();
  void HandleBackButton();
  void QuitCallback(bool quit);

  // The save panel. Its five actions do nothing while the server has yet to answer a save.
  void EnableSavePanel();
  void DisableSavePanel() { savePanel->SetActive(false); }
  void OnSaveButton();
  void OnSaveAndChallenge();
  void OnSaveAndFavourite();
  void OnRetry();
  void OnCancelButton();
  void OnShareViaClick();

 private:
  enum class Reply { kNone, kSave, kFavourite };
  enum class FollowUp { kNone, kChallenge, kFavourite };

  // The player's own, as far as the lists know them.
  static int CreatedLevelCount();

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void OnQuit() override { KeepUnansweredSave(); }

  // button_level_making.cpp
  void ShowSelected(Tool tool);
  void Deselect(Tool tool);
  void SetPlaying(bool playing);
  bool IsLeaving() const { return CoverScreen->ActiveSelf(); }
  engine::Routine Leave();

  // button_level_making_save.cpp
  void ListenToSaves();
  void Save(bool offline, FollowUp follow_up);
  void KeepOnDevice();
  void KeepUnansweredSave();
  void OnSavePuzzleSuccess(const std::string& puzzle_id);
  void OnSavePuzzleError(const std::string& error);
  void AskWhoWasChallenged(const std::string& puzzle_id);
  void AddToFavourites(const std::string& puzzle_id);
  void OnAddPuzzleToFavouriteSuccess(bool added);
  void OnAddPuzzleToFavouriteError(const std::string& error);
  void FinishSave(std::string toast);

  bool isPlaying = false;
  Reply awaited_ = Reply::kNone;
  FollowUp follow_up_ = FollowUp::kNone;
  engine::Handle<LevelMakingManager> levelManager;
};

}  // namespace puzzle
