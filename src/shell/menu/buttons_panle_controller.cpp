/*
 * Sets both buttons from the flags in AppData, whether the hub reports the game settings or a
 * failure to get them.
 */
#include "shell/menu/buttons_panle_controller.h"

#include "base/log.h"
#include "hub/main_app.h"
#include "state/app_data.h"

namespace shell {

void ButtonsPanleController::OnEnable() {
  Listen(hub::Hub().OnGameStuffSuccess, &ButtonsPanleController::UpdateButtons);
  Listen(hub::Hub().OnGameStuffError, [this](const std::string& error) {
    base::LogError("The game settings did not arrive: {}", error);
    // After a failure the buttons still follow the flags that AppData holds at that moment.
    UpdateButtons();
  });
}

void ButtonsPanleController::UpdateButtons() {
  CreateLevelButton->SetActive(state::AppData::ShowCreateLevelButton);
  CommunityLevelButton->SetActive(state::AppData::ShowCommunityLevelButton);
}

}  // namespace shell
