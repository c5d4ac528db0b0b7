// The invite dialog's list of friends: a small pool of rows reused for a long list, optional
// section headers, and a filter by name. The friends who play come first, then the others, each
// in the friend store's order.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/signal.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "records/friend.h"
#include "social/leaderboard/list_sections.h"

namespace ui {
class Label;
class ScrollView;
class TextInput;
}  // namespace ui

namespace cardtable {

class DialogManager;

class InfiniteListPopulator : public engine::Component {
 public:
  static constexpr char kItemTag[] = "listItem";
  static constexpr char kSectionTag[] = "listSection";

  // A data index, and whether the row went down.
  base::Signal<int, bool> InfiniteItemIsPressedEvent;
  base::Signal<int> InfiniteItemIsClickedEvent;
  engine::Handle<DialogManager> dialogues;
  bool enableLog = true;
  std::string listItemTag = kItemTag, listSectionTag = kSectionTag;
  engine::Template itemPrefab, sectionPrefab;
  engine::Vec3 tablePosition{0};
  engine::Handle<engine::Node> scrollIndicator;
  // Where the rows go, and the view they scroll in. As the view moves, the rows that leave it
  // show the entries that come into it.
  engine::Handle<engine::Node> table;
  engine::Handle<ui::ScrollView> scrollView;
  // Says why no row shows: nobody to list, or nobody by the name searched for.
  engine::Handle<ui::Label> emptyNotice;
  // Emptied whenever the list is built afresh, so that it tells what the list shows.
  engine::Handle<ui::TextInput> searchField;
  float cellHeight = 100;
  int poolSize = 6;
  std::vector<engine::Handle<engine::Node>> itemsPool;
  int extraBuffer = 10;
  int startIndex = 0;
  std::map<int, int> dataTracker;  // From list index to pool slot.
  records::FriendList originalData;
  records::FriendList dataList;  // With null where a header stands.
  int numberOfSections = 0;
  bool isUpdatingList = false;

  void searchFriends(std::string filter);
  void InitTableView(const records::FriendList& data, const std::vector<int>* sections, int start);
  void RefreshTableView();
  void SetOriginalData(const records::FriendList& data) { originalData = data; }
  void SetSectionIndices(std::vector<int> sections);
  void SetStartIndex(int dataIndex) { startIndex = sections_.GetJumpIndexForItem(dataIndex); }
  const std::vector<int>& SectionIndices() const { return sectionsIndices; }

  void itemClicked(int listIndex);
  void itemIsPressed(int listIndex, bool isDown);
  int GetRealIndexForItem(int index) const { return sections_.GetRealIndexForItem(index); }
  int GetJumpIndexForItem(int index) const { return sections_.GetJumpIndexForItem(index); }
  static std::string GetTitleForSection(int i) {
    return social::ListSections::GetTitleForSection(i);
  }
  void PopulateListSectionWithIndex() {}
  void RepositionList() {}
  // When a row has left the view: sends the rows far behind it on ahead.
  engine::Routine ItemIsInvisible(int slot);
  // Whether any of the entry at that list index is within the view; always without a view.
  bool InView(int listIndex) const;
  // Gives the rows out of the view's reach the entries in it that have none, however far it
  // went since the last time.
  void FollowScroll();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  engine::Routine StartDemo(std::string filter);
  void ShowWhyEmpty(const std::string& filter);
  void InitTableViewImp(const records::FriendList& data, const std::vector<int>* sections,
                        int start);
  void RefreshPool();
  engine::Node* GetItemFromPool(int slot);
  void InitSection(engine::Node& row, int listIndex, int slot);
  void InitListItemWithIndex(engine::Node& row, int listIndex, int slot);
  void PopulateListItemWithIndex(engine::Node& row, int listIndex);
  // Sends the entry at list index `from` to `to`, as the kind of entry that `to` holds.
  void Move(int from, int to);
  void ChangeItemToSection(engine::Node& row, int listIndex, int slot);
  void ChangeSectionToItem(engine::Node& header, int listIndex, int slot);
  void PrepareListItemWithIndex(engine::Node& row, int listIndex, int slot);
  engine::Node* Renew(engine::Node& old, const engine::Template& made, int slot);
  bool IsVisible(int listIndex) const;
  engine::Node* Tracked(int listIndex) const;
  void Place(engine::Node& row, int listIndex) const;
  // From the top of the view to that of the entry at the list index.
  float TopInView(int listIndex) const;
  engine::Routine LaterReposition();

  std::vector<int> sectionsIndices;   // Where the headers stand.
  std::vector<int> wanted_sections_;  // The data indices they stand before.
  social::ListSections sections_;
  engine::RoutineSlot building_;
};

}  // namespace cardtable
