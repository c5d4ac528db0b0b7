// A level as the lists, the play board and the server pass it around.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/enum_names.h"

namespace records {

// The list a level comes from. Stored and sent by name.
enum class PuzzleType {
  DEFAULT,  // The worlds' own level set.
  CREATED,
  FAVOURITE,
  BYFRIENDS,
  TOPRATED,
  COMMUNITYLEVELNEW,
  EDITORSCHOICE,
  CHALLENGE,
};

constexpr auto NamesOf(PuzzleType) {
  using enum PuzzleType;
  return std::to_array<base::Named<PuzzleType>>({{DEFAULT, "DEFAULT"},
                                                 {CREATED, "CREATED"},
                                                 {FAVOURITE, "FAVOURITE"},
                                                 {BYFRIENDS, "BYFRIENDS"},
                                                 {TOPRATED, "TOPRATED"},
                                                 {COMMUNITYLEVELNEW, "COMMUNITYLEVELNEW"},
                                                 {EDITORSCHOICE, "EDITORSCHOICE"},
                                                 {CHALLENGE, "CHALLENGE"}});
}

struct PuzzleInfo {
  PuzzleType Type = PuzzleType::DEFAULT;
  std::string PuzzleId;  // The server's id; empty until a level made offline is uploaded.
  std::string Creator;   // A user id.
  int Rating = 0;
  int NumberOfTimesPlayed = 0;
  std::string Question;  // The board and the stock of powers.
  std::string Solution;  // One placement that solves it.
  // Both count from 0. They are whatever the server sent: check them before indexing.
  int World = 0;
  int Level = 0;
  bool IsFavourite = false;
  std::string LocalSavedId;  // The database row of a level made offline.
};

using PuzzleList = std::vector<std::shared_ptr<PuzzleInfo>>;

// One level of the set that the server offers in place of the built-in one.
struct DefaultPuzzleInfo {
  std::string Question;
  std::string Solution;
  int World = 0;
  int Level = 0;
};

// The filter of a level-list request. Empty fields are not sent.
struct PuzzleQuery {
  std::string Type;  // The name of a PuzzleType.
  std::string Id;
  std::string World;
  std::string Level;
};

// A level leaving the editor for the server.
struct SavePuzzleInfo {
  int World = 0;
  std::string Puzzle;
  std::string Solution;
};

struct MyLevelsCountInfo {
  int CreatedLevelsCount = 0;
  int FavouriteLevelsCount = 0;
  int ByFriendsLevelsCount = 0;
};

}  // namespace records
