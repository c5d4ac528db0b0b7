// Where the player is: which half of the main scene, which menu, which tab.
#pragma once

#include "base/enum_names.h"

namespace records {

// Scoped, like the other enums here, so that names such as Friends can recur without clashing.
enum class CurrentScene { Menu, Play };

// Values run from 0 for LogIn to 12 for Alert. A menu inserted in the middle shifts the number of
// each one after it.
enum class MenuState {
  LogIn,
  SelectWorld,
  SelectPuzzle,
  MyLevels,
  CommunityLevels,
  LeaderBoard,
  LoadingPlay,
  LoadingLevelMaking,
  Achievement,
  Setting,
  Inbox,
  AccetingChallenge,
  Alert,
};

// The argument's value is ignored; its type alone selects this overload.
constexpr auto NamesOf(MenuState) {
  using enum MenuState;
  // The array takes its size from the rows, so the compiler does not notice an enumerator left
  // out. A new menu needs its row here as well.
  return std::to_array<base::Named<MenuState>>({{LogIn, "LogIn"},
                                                {SelectWorld, "SelectWorld"},
                                                {SelectPuzzle, "SelectPuzzle"},
                                                {MyLevels, "MyLevels"},
                                                {CommunityLevels, "CommunityLevels"},
                                                {LeaderBoard, "LeaderBoard"},
                                                {LoadingPlay, "LoadingPlay"},
                                                {LoadingLevelMaking, "LoadingLevelMaking"},
                                                {Achievement, "Achievement"},
                                                {Setting, "Setting"},
                                                {Inbox, "Inbox"},
                                                {AccetingChallenge, "AccetingChallenge"},
                                                {Alert, "Alert"}});
}

// The first tab is 0 in this enum and the two below, so it is what a value-initialised state
// holds.
enum class MyLevelState { Created, Favourite, Friends };
enum class CommunityLevelState { New, TopRated, Friends };
enum class LeaderBoardState { Local, Global };

}  // namespace records
