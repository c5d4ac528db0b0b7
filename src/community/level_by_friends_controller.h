#pragma once

#include "community/my_levels_tab.h"

namespace community {

// The levels made by the player's friends, for a player who signed in through the social network.
class LevelByFriendsController : public MyLevelsTab {
 public:
  LevelByFriendsController();

 private:
  void Fetch() override;
  records::PuzzleList LevelsAfterError(const std::string& error) override;
  void ReportList() const override;
};

}  // namespace community
