/*
 * Matches the current world and level against a fixed table and, on a hit, opens the overlay with
 * the film of that name. PlayAnimation closes whatever is open before it shows the new film, so
 * open_ follows the overlay's state.
 */
#include "puzzle/screen/game_play_animation_manager.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "puzzle/level/question.h"
#include "puzzle/screen/play_analytics.h"

namespace puzzle {
namespace {

// Levels and worlds count from 0: Level 3 in World 0 is the fourth level of the first world. Each
// AnimationName must equal the name of a node in AnimationObjects.
constexpr auto kTutorials = std::to_array<GamePlayAnimationManager::Mapping>({
    {.Level = 0, .World = 0, .AnimationName = "ArrowAnimation", .Title = "Arrow"},
    {.Level = 3, .World = 0, .AnimationName = "TeleportAnimation", .Title = "Teleporter"},
    {.Level = 9, .World = 0, .AnimationName = "SlidingAnimation", .Title = "Slider"},
    {.Level = 19, .World = 1, .AnimationName = "JumperAnimation", .Title = "Jumper"},
});

}  // namespace

void GamePlayAnimationManager::CheckForTutorial() {
  const auto tutorial = std::ranges::find_if(kTutorials, [](const Mapping& mapping) {
    return mapping.World == Question::currentWorld && mapping.Level == Question::currentLevel;
  });
  if (tutorial != kTutorials.end()) PlayAnimation(*tutorial);
}

void GamePlayAnimationManager::PlayAnimation(const Mapping& tutorial) {
  DisableAnimationPanel();
  TitleText->SetText(std::string(tutorial.Title));
  const auto film = std::ranges::find_if(
      AnimationObjects, [&](const auto& object) { return object->name == tutorial.AnimationName; });
  // With no film of that name the overlay stays closed, since the panel was disabled above.
  if (film == AnimationObjects.end()) return;

  for (const auto& part : {*film, PlaceholderObject, TintPanel}) part->SetActive(true);
  open_ = true;
  if (tutorial.World == 0 && tutorial.Level == 0) {
    Analytics().TrackFirstTime(shell::events::kFirstLevelTutorial, "FirstTimeW1L1Tutorial");
  }
}

void GamePlayAnimationManager::DisableAnimationPanel() {
  for (const auto& film : AnimationObjects) film->SetActive(false);
  PlaceholderObject->SetActive(false);
  TintPanel->SetActive(false);
  open_ = false;
}

}  // namespace puzzle
