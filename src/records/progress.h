// How far the player and others have come.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "records/image_bytes.h"

namespace records {

// One user's progress in one world.
struct PlayerProgressInfo {
  // The Level of a world that is open and in which nothing is solved.
  static constexpr int kNothingSolved = -1;

  std::string UserId;
  int World = 0;
  int Level = 0;  // The highest solved, counting from 0.
  bool IsLocked = false;
};

using ProgressList = std::vector<std::shared_ptr<PlayerProgressInfo>>;

// Progress as the server is told of it: "1_world_level" for each world, joined by "|".
std::string ProgressRecord(const ProgressList& progress);

// Another player's marker on the level map.
struct LevelScreenPlayerProgress {
  std::string Name;
  std::string ImageUrl;
  int Level = 0;  // The block the marker stands on: the one after the last solved.
  int World = 0;
  ImageBytes AvatarImage;
  std::string JabberId;  // Empty for a guest.
  std::string GuestId;
  std::string GuestMoney;

  std::string ToString() const;
};

using LevelScreenProgressList = std::vector<std::shared_ptr<LevelScreenPlayerProgress>>;

}  // namespace records
