#pragma once

#include "community/my_levels_tab.h"

namespace community {

// The player's favourite levels. One that is unmarked here leaves the list at once.
class LevelFavouriteController : public MyLevelsTab {
 public:
  LevelFavouriteController();

 private:
  void Fetch() override;
  void OnFavouriteChanged(const std::string& puzzle_id, bool is_favourite) override;
  void ReportList() const override;
};

}  // namespace community
