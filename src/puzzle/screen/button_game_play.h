// The play screen: its controls, and the life of one attempt from Play to a fall or the win
// overlay. It sits on the play camera's node, beside the board's components.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "puzzle/level/level.h"

namespace records {
struct CompletedChallenge;
struct PuzzleInfo;
}  // namespace records

namespace ui {
class Button;
class Image;
class Label;
class ScrollView;
}  // namespace ui

namespace puzzle {

class HintController;
class MessageLine;
class PatternManager;
class PlayerController;
class PowerLocker;
class PowerManager;
class Question;

class ButtonGamePlay : public engine::Component {
 public:
  enum class WinState { NextPuzzle, NextWorld, TempPuzzle };

  static constexpr std::array<std::string_view, kWorldCount> levelNameString{
      "Dream Villa", "Robo Charge", "Lost Yeti"};

  engine::Handle<PlayerController> playerController;

  engine::Handle<ui::Button> playButton;
  engine::Handle<ui::Button> StopButton;
  engine::Handle<ui::Button> RefreshButton;
  engine::Handle<ui::Button> HintButton;
  engine::Handle<ui::Button> leftButton;
  engine::Handle<ui::Button> rightButton;
  engine::Handle<engine::Node> levelSwitch;  // Holds those two, and the level's name and number.
  engine::Handle<ui::Label> SpeedText;
  engine::Handle<ui::Label> levelName;
  engine::Handle<ui::Label> levelNumber;
  engine::Handle<MessageLine> errorText;
  engine::Handle<ui::ScrollView> PowerScroll;  // Empty for a bar that fits the screen.
  std::array<engine::Color, kWorldCount> textColor;

  engine::Handle<engine::Node> Winpanel;
  engine::Handle<engine::Node> WinPuzzlePanel;
  engine::Handle<engine::Node> WinLevelPanel;
  engine::Handle<engine::Node> WinTempPuzzle;
  engine::Handle<engine::Node> NextPuzzle;  // The next-puzzle button of WinTempPuzzle.
  engine::Handle<engine::Node> ratingPanel;
  std::vector<engine::Handle<ui::Image>> ratingButtons;

  // From Play until the run is stopped: also while the hero lies fallen or the win overlay shows.
  bool isPlaying = false;
  bool powersActive = false;

  // Of this visit of the level.
  int NumberOfAttempts = 0;
  int NumberOfRefresh = 0;
  bool HintUsed = false;

  // button_game_play.cpp: the attempt.

  // There is a board, it has grown, and no run is going.
  bool CanUseBoard() const { return powersActive && has_board_; }
  void TogglePlay();
  // Stops the run, if there is one.
  void StopRun();
  void OnFall();
  void CheckForLife();
  void ResetAfterFall();
  void OnRefreshButton();
  void OnSpeedButton();
  void ResetCounters();
  void ShowErrorMessage(std::string message);

  // A board has been built: shows its level's name and number.
  void DelayedAwake();
  // Play, Hint and Reset are locked while a board grows, and when there is none.
  void SetBoardReady(bool ready);
  // The power bar, previous, next and Hint.
  void DisableOtherButtons();
  void EnableOtherButtons();

  // button_game_play_powers.cpp: the power bar.

  void ButtonPressed(Powers power);
  void ButtonDragStarted(Powers power);
  void ButtonDragEnded(Powers power) { DeselectCurrentPower(power); }
  void DeselectAllPowers();
  // Among the bar's buttons; -1 for a power that has none.
  int GetButtonIndex(Powers power) const;
  void ResetScroller();

  // button_game_play_navigation.cpp: other levels, and the way out.

  int NumberOfLevels() const;
  void OnRightButton();
  void OnLeftButton();
  // Closes whatever is uppermost, or asks whether to quit.
  void HandleBackButton(bool play_close_sound);
  void QuitCallback(bool quit);
  void ResetScene();
  void SwitchToMenu(bool select_world);

  // button_game_play_win.cpp: the win overlay.

  void EnableWinPanel(WinState state);
  void DisableWinpanel();
  void OnNextPuzzleButton();
  void OnBackToPuzzlesButton();
  void OnBackToWorldButton();
  void OnNextLevelButton();
  void OnChallengeButton();
  void OnChallengeButtonFromWinPanel();
  // Colours the first `stars`.
  void OnRatingButton(int stars);
  void ClearRating() { OnRatingButton(0); }
  // `key`, if it names one of the event's flags, is reported as "true".
  void TrackResultScreenClick(const std::string& action, const std::string& key = {});

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void ChangeTextColor(int world);
  void StartRun();
  void EndRun();
  void ShowPlayOrStop();
  void SetRunButtonsInteractable(bool interactable);
  void SetOtherButtonsInteractable(bool interactable);
  void UpdateHintReminder() const;

  void ShowSelected(Powers power);
  void DeselectCurrentPower(Powers power);
  void DisableOtherPowers(Powers power);

  bool IsChallengePending() const;
  std::shared_ptr<records::PuzzleInfo> NextInList() const;
  void ProceedToNextPuzzle();
  void ShowChallengeError() const;
  // The next level of the list.
  void TempPuzzle();
  void MoveInWorld(int step);
  void ShowNewLevel();
  bool CloseOverlay();
  bool IsLevelFinished() const;

  void ListenToChallenges();
  void ReportChallengeWon();
  void HandleTempPanel();
  void OnChallengeCompletedNotifySuccess(const records::CompletedChallenge& report);
  void TrackResult(WinState state) const;

  // The hint reminder is due: the player has failed this level again and again.
  bool isPlayerFallen = false;
  bool has_board_ = false;

  engine::Handle<Question> question_;
  engine::Handle<PatternManager> board_;
  engine::Handle<PowerManager> powers_;
  engine::Handle<PowerLocker> bar_;
  engine::Handle<HintController> hints_;
};

}  // namespace puzzle
