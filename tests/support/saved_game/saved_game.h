// The real preferences, protected store, device and LoadSavePuzzle, on a temporary data folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/installation.h"
#include "state/load_save_puzzle.h"
#include "support/temp_folder.h"

namespace support {

class SavedGame {
 public:
  SavedGame() { Start(); }

  // Between these two nothing is provided, and a test may tamper with the files.
  void Quit();
  void Start();
  // Only what is on disk survives.
  void Restart();

  state::LoadSavePuzzle* operator->() { return &*state_; }

  const std::string& Folder() const { return folder_.path(); }
  std::string Path(std::string_view name) const { return folder_ / name; }
  // Nothing when the file is missing.
  std::optional<std::string> Read(std::string_view name) const;
  void Write(std::string_view name, std::string_view bytes) const;
  // Makes every save of that file fail, as a full disk would, even for the superuser.
  void BlockSaving(std::string_view name) const;

 private:
  TempFolder folder_;
  std::optional<platform::Installation> installation_;
  std::optional<state::LoadSavePuzzle> state_;
};

}  // namespace support
