// Ways to see and stage the level list that is on the screen.
#pragma once

#include <gtest/gtest.h>

#include "community/level_list_tab.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "hub/main_app.h"
#include "shell/launch/loading_manager.h"
#include "shell/services/puzzle_state.h"
#include "support/game/game_driver.h"
#include "support/game/screen.h"

namespace community {

inline constexpr char kConnectionToast[] = "Please Check you internet/wifi connection.";
inline constexpr char kFailureToast[] = "Something went wrong :(";

inline bool Spinning() { return shell::LoadingManager::Instance().LoadingImage->Active(); }
inline LevelListTab& ShownTab() { return *engine::Handle(engine::FindComponent<LevelListTab>()); }
inline ui::RecyclingList& List() { return *ShownTab().sR; }
inline bool ShowsEmptyNotice() { return ShownTab().OnEmptyText->Active(); }

inline engine::Node& PartOf(int row, std::string_view name) {
  return engine::Handle(List().RowAt(row))->Child(name);
}

inline std::string TextIn(int row, std::string_view name) {
  return PartOf(row, name).Get<ui::Label>().Text();
}

// Waits for whatever the last step asked of the server.
inline void Settle(support::GameDriver& game) {
  game.RunUntil([] { return !Spinning(); });
  game.RunFor(0.5s);
}

inline void Open(support::GameDriver& game, std::string_view button) {
  game.Tap(button);
  Settle(game);
}

inline void Press(support::GameDriver& game, int row, std::string_view button) {
  game.Tap(PartOf(row, button));
  Settle(game);
}

// A new answer of the server's is a new record.
inline bool FetchesAnew(support::GameDriver& game, const std::function<void()>& step) {
  const auto before = ShownTab().GetPuzzle(0);
  step();
  game.Frame();
  Settle(game);
  return ShownTab().GetPuzzle(0) != before;
}

}  // namespace community
