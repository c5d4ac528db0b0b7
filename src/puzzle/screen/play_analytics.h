// What the play screen's usage events have in common.
#pragma once

#include "shell/services/analytics/analytics_helper.h"

namespace puzzle {

inline shell::AnalyticsHelper& Analytics() { return shell::AnalyticsHelper::Instance(); }

// Adds "World", "Editors choice" and "Level Number", counting from 1. One that the level being
// played does not have is -1, or as text "N/A".
void AddLevelPlace(shell::NumberParameters& parameters);
void AddLevelPlace(shell::TextParameters& parameters);

}  // namespace puzzle
