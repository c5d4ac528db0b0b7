// The friends' leaderboard as the server sends it.
#pragma once

#include <string>
#include <vector>

#include "base/clock.h"

namespace records {

// One row, every field the text received.
struct LeaderboardItemInfo {
  std::string Name;
  std::string JidStr;
  std::string Hash;  // Of the player's vCard.
  std::string Gender;
  std::string World;
  std::string Level;
  std::string Money;
  std::string Rank;
  std::string PicUrl;  // Escaped; empty without a picture.
};

class LeaderboardItemInfoList : public std::vector<LeaderboardItemInfo> {
 public:
  base::WallTime CreatedAt() const { return created_at_; }

 private:
  base::WallTime created_at_ = base::Now();
};

}  // namespace records
