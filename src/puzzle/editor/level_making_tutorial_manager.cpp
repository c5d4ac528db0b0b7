/*
 * Shows either the tutorial or the board with its button, swapping them together, and keeps a
 * stored flag to tell the first visit from later ones.
 */
#include "puzzle/editor/level_making_tutorial_manager.h"

#include "base/service.h"
#include "platform/preferences.h"

namespace puzzle {
namespace {

constexpr std::string_view kVisitedKey = "LevelMakingAttempted";

}  // namespace

void LevelMakingTutorialManager::OnStart() {
  auto& preferences = base::Use<platform::Preferences>();
  const bool first_visit = preferences.GetInt(kVisitedKey) == 0;
  // Stored before the tutorial shows, so a visit counts even if the player leaves halfway.
  if (first_visit) preferences.SetInt(kVisitedKey, 1);
  Show(first_visit);
}

void LevelMakingTutorialManager::Show(bool shown) {
  CubeHolder->SetActive(!shown);
  PlayTutorialButton->SetActive(!shown);
  TutorialBackPanel->SetActive(shown);
  TutorialPanel->SetActive(shown);
}

}  // namespace puzzle
