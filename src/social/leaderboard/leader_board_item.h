// The elements of the sectioned leaderboard: a friend's row, from which that friend's card table
// can be joined, and the header of a section.
#pragma once

#include <string>

#include "base/ordered_map.h"
#include "engine/scene/node.h"
#include "records/friend.h"

namespace shell {
class FriendPicture;
}
namespace ui {
class Element;
class Label;
}  // namespace ui

namespace social {

class InfiniteListPopulatorLeaderBoard;
class LeaderBoardScreen;

class LeaderBoardElement : public engine::Component {
 public:
  engine::Handle<InfiniteListPopulatorLeaderBoard> listPopulator;
  int itemNumber = 0;     // Its slot in the list's pool.
  int itemDataIndex = 0;  // Its position in the list, which counts the sections too.
  bool isVisible = true;

  virtual bool verifyVisibility() const { return isVisible; }
};

class InfiniteSectionBehaviorLeaderBoard : public LeaderBoardElement {
 public:
  engine::Handle<ui::Label> title;

  bool verifyVisibility() const override { return true; }
};

class LeaderBoardItem : public LeaderBoardElement {
 public:
  using Part = engine::Handle<engine::Node>;

  engine::Handle<ui::Label> UserName, UserChips, UserLevel, UserStatus;
  engine::Handle<shell::FriendPicture> UserImage;
  Part chatButton, joinButton, rankIcon, onlineMark, statusBackground;
  engine::Handle<ui::Element> thisCollider;

  std::string Jid;
  std::string TableId;  // Empty while the friend is not known to sit at a table.
  engine::Handle<LeaderBoardScreen> screen;
  bool isExpanded = false;

  void Show(const std::shared_ptr<records::Friend>& person);
  void ShowTable(const records::PlayerTableInfo& table);
  void HideTable();

  void setActiveUserPlayingStatus(bool active);
  void setActiveJoinBtn(bool active) { joinButton->SetActive(active); }
  void setActiveChatBtn(bool active) { chatButton->SetActive(active); }
  void setActiveRankIcon(bool active) { rankIcon->SetActive(active); }
  void setActiveUserPlayingStatusBg(bool active) { statusBackground->SetActive(active); }

  void OnPress(bool isDown);
  void onInfoBtnClick();
  void onJoinBtnClick();
};

// A screen on which such rows can be registered, to hear where their friends sit.
class LeaderBoardItemOwner : public engine::Component {
 public:
  // By the friend's jid.
  using Items = base::OrderedMap<std::string, engine::Handle<LeaderBoardItem>>;

  Items& getItemsList() { return listItems; }
  void OnLeaderBoardPlayerInfoRetrieved(const records::PlayerTableInfo& table);
  void closeLeaderBoard() { node().Parent()->SetActive(false); }

 protected:
  void OnEnable() override;
  void OnDisable() override { listItems = {}; }

  virtual void OnLeaderBoardSuccess(const records::FriendList& friends) = 0;
  // Null when none is registered, or it is gone.
  LeaderBoardItem* ItemOf(const std::string& jid);

 private:
  Items listItems;
};

}  // namespace social
