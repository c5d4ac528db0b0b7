// What the tabs of the my-levels screen add to a level list: they keep it between showings until
// something makes it stale, check the connection before a request, and report what is done.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/clock.h"
#include "community/level_list_tab.h"
#include "shell/services/analytics/parameters.h"

namespace shell {
class ResetManager;
}
namespace state {
class LoadSavePuzzle;
}

namespace community {

class MyLevelsTab : public LevelListTab {
 public:
  void FetchPuzzles() final;

  bool PuzzleIsAddedToFavourite(int index) const;
  // Of the first level listed with that id.
  std::optional<int> GetPuzzleWorld(std::string_view puzzle_id) const;
  // Only meets the social gate; a row's share button is SharePuzzle.
  void ShareButtonClicked(int index) const;
  static base::WallTime FromUnixTime(std::int64_t milliseconds);

 protected:
  struct Kind {
    records::PuzzleType type;
    ListEvent arrived;
    bool state::LoadSavePuzzle::*loaded_flag;
    bool shell::ResetManager::*logout_flag;
    std::string_view screen;  // Its name in usage events.
    float pull = kUsualPull;
  };

  // How the server says that a list is empty.
  static constexpr std::string_view kNoLevels = "0 Puzzles";

  explicit MyLevelsTab(const Kind& kind) : LevelListTab(kind.type, kind.arrived), kind_(kind) {}

  void OnCreate() override;
  void OnEnable() override;
  void OnGetPuzzlesSuccess() override;
  void OnGetPuzzlesError(const std::string& error) override;
  void OnFavouriteChanged(const std::string& puzzle_id, bool is_favourite) override;

  // Requests the list, if the tab's gate lets it.
  virtual void Fetch() = 0;
  // What to list when the server has failed, or has no levels.
  virtual records::PuzzleList LevelsAfterError(const std::string& /*error*/) { return {}; }
  virtual bool IsNothingToShow(const std::string& error) const { return error == kNoLevels; }
  virtual void ReportList() const = 0;

  // Whether the list is as the server has it. Other screens clear this too.
  bool& Loaded() const;
  // The list's length under `total`, and then that of each world's part of it.
  shell::NumberParameters CountLevels(std::string total) const;

 private:
  void OnDisable() final;

  void ClearAll();
  void OnScrollerValueChanged() final;
  bool Allows(Action action, const records::PuzzleInfo& level) final;
  void OnRequested(Action action, const records::PuzzleInfo& level) final;

  const Kind kind_;
};

}  // namespace community
