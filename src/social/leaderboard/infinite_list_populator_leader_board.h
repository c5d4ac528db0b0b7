// A leaderboard of any length on a fixed pool of rows, with optional section headers. A row that
// reports itself out of view moves on by the height of the pool and shows the entry there.
//
// A position counts the section headers; a data index does not.
#pragma once

#include <unordered_map>
#include <vector>

#include "social/leaderboard/leader_board_item.h"
#include "social/leaderboard/list_sections.h"

namespace ui {
class Rect;
}

namespace social {

class InfiniteListPopulatorLeaderBoard : public LeaderBoardItemOwner {
 public:
  static constexpr float cellHeight = 135;

  // The first makes a LeaderBoardItem, the second an InfiniteSectionBehaviorLeaderBoard.
  engine::Template row_template, section_template;
  engine::Handle<ui::Rect> table;  // Holds the pool.
  engine::Handle<engine::Node> waitingAnim;
  int poolSize = 6;
  // Recycling begins half this many rows from the one that has left the view.
  int extraBuffer = 10;

  // Both carry a data index; the first also whether the row went down.
  base::Signal<int, bool> InfiniteItemIsPressedEvent;
  base::Signal<int> InfiniteItemIsClickedEvent;

  // `sections` are the data indices, in ascending order, before which a header stands.
  void InitTableView(records::FriendList entries, std::vector<int> sections, int start_position);
  // These three take effect at the next refresh.
  void SetOriginalData(records::FriendList entries) { originalData = std::move(entries); }
  void SetSectionIndices(std::vector<int> sections) { wanted_sections_ = std::move(sections); }
  void SetStartIndex(int data_index) { startIndex = GetJumpIndexForItem(data_index); }
  void RefreshTableView();

  int GetRealIndexForItem(int position) const { return sections_.GetRealIndexForItem(position); }
  int GetJumpIndexForItem(int data_index) const {
    return sections_.GetJumpIndexForItem(data_index);
  }
  static std::string GetTitleForSection(int section) {
    return ListSections::GetTitleForSection(section);
  }
  // Null when no element of the pool stands there.
  LeaderBoardElement* ElementAt(int position) const;

  // For the rows.
  void ItemIsInvisible(int itemNumber);
  void itemIsPressed(int position, bool isDown);
  void itemClicked(int position);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLeaderBoardSuccess(const records::FriendList& friends) override;

  engine::Routine StartDemo(records::FriendList friends);
  void PlaceSections();
  void RefreshPool();
  void Replace(int slot, const engine::Template& source);
  void Bind(int slot, int position);
  void RecycleBehind(int position, int direction);

  records::FriendList originalData;
  std::vector<int> wanted_sections_;
  int startIndex = 0;

  records::FriendList dataList;  // By position, with null for a header.
  ListSections sections_;
  std::vector<engine::Handle<LeaderBoardElement>> itemsPool;
  std::unordered_map<int, int> dataTracker;  // From position to slot.
};

}  // namespace social
