/*
 * Runs the real state over a folder that outlives every restart. Start builds the installation
 * before the state that is used with it, and Quit takes them down in reverse.
 */
#include "support/saved_game/saved_game.h"

#include "base/files.h"
#include "base/run_state.h"

namespace support {

void SavedGame::Quit() {
  state_.reset();
  installation_.reset();
  // Otherwise run state kept outside these two objects would carry over into the next start.
  base::ResetRunState();
}

void SavedGame::Start() {
  installation_.emplace(folder_.path());
  state_.emplace();
}

void SavedGame::Restart() {
  Quit();
  Start();
}

std::optional<std::string> SavedGame::Read(std::string_view name) const {
  return base::ReadFile(Path(name));
}

void SavedGame::Write(std::string_view name, std::string_view bytes) const {
  base::ReplaceFile(Path(name), bytes);
}

// A folder stands where the temporary file would be written.
void SavedGame::BlockSaving(std::string_view name) const {
  base::CreateFolders(Path(name) + ".tmp");
}

}  // namespace support
