#pragma once

#include "shell/services/audio_manager.h"

namespace puzzle {

// A short way for the game code to reach the shared audio manager.
inline shell::AudioManager& Sounds() { return shell::AudioManager::Instance(); }

}  // namespace puzzle
