// The tabs of the community screen. Each fetches its list whenever it is shown, and checks no
// connection first: the menu has done that on the way in.
#pragma once

#include "community/level_list_tab.h"

namespace community {

class CommunityTab : public LevelListTab {
 public:
  void FetchPuzzles() override { RequestPuzzles(); }

 protected:
  using LevelListTab::LevelListTab;

 private:
  void OnEnable() override;
  void OnGetPuzzlesError(const std::string& error) override;
  void OnScrollerValueChanged() override;
};

class TopRatedController : public CommunityTab {
 public:
  TopRatedController();
};

class NewLevelsController : public CommunityTab {
 public:
  NewLevelsController();
};

class CommunityByFriendsController : public CommunityTab {
 public:
  CommunityByFriendsController();
};

// Tells the player when the editors' choice could not be fetched. The hub stores the levels itself.
class EditorsChoiceController : public engine::Component {
 public:
  void FetchEditorsChoicePuzzles();

 private:
  void OnEnable() override;
};

}  // namespace community
