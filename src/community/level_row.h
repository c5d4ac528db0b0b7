// The rows of the level lists. A row shows whichever level it was last told, and its buttons act on
// that one. The kinds differ in the tab they belong to and in whom they show as the level's maker.
#pragma once

#include <string_view>

#include "engine/ui/recycling_list.h"
#include "engine/ui/sprite.h"
#include "shell/menu/callback_reference_manager.h"

namespace records {
class Friend;
struct PuzzleInfo;
}  // namespace records
namespace shell {
class FriendPicture;
class LevelThumbnail;
class WebPicture;
}  // namespace shell
namespace ui {
class Button;
class Label;
}  // namespace ui

namespace community {

class LevelListTab;

class LevelRow : public ui::ListCell {
 public:
  engine::Handle<ui::Label> Index, LevelName, WorldName, Rating, CreatorName;
  engine::Handle<shell::LevelThumbnail> LevelThumbNail;
  // Both paint the same image: the first for people we know, the second for strangers.
  engine::Handle<shell::FriendPicture> UserDP;
  engine::Handle<shell::WebPicture> StrangerDP;
  engine::Handle<ui::Button> FavouriteButton;
  // What that button shows when it offers to add the level, and to remove it.
  ui::Sprite AddToFavourite, RemoveFromFavourite;

  void ScrollCellIndex(int index) final;

  void PlayButtonClicked();
  void ShareButtonClicked();
  void ChallengeButtonClicked();
  void FavouriteButtonClicked();

 protected:
  using Lists = shell::CallbackReferenceManager;
  using Person = std::shared_ptr<records::Friend>;

  // The row's node is named `prefix` and its index.
  LevelRow(std::string_view prefix, Lists::Panel Lists::*panel) : prefix_(prefix), panel_(panel) {}

  virtual void ShowCreator(const std::string& creator_id) = 0;
  virtual std::string NameOf(const records::PuzzleInfo& level) const;
  virtual bool IsFavourite(const records::PuzzleInfo& level) const;
  virtual std::string Shortened(std::string_view name) const;

  // Null gives the default picture and no name.
  void ShowPerson(const Person& person);
  void ShowPlayer();
  // The player or a friend; of anybody else only the picture, from the social network.
  void ShowAnybody(const std::string& id);

 private:
  LevelListTab& Tab() const;
  void AddPuzzleInfo(const records::PuzzleInfo& level);

  const std::string_view prefix_;
  Lists::Panel Lists::*const panel_;
  int index_ = -1;
};

class CommunityLevelTopRatedCallback : public LevelRow {
 public:
  CommunityLevelTopRatedCallback() : LevelRow("TopRated", &Lists::PanelContainerTopRated) {}

 private:
  void ShowCreator(const std::string& creator_id) override { ShowAnybody(creator_id); }
};

class CommunityLevelNewCallback : public LevelRow {
 public:
  CommunityLevelNewCallback() : LevelRow("NewCommunityLevel", &Lists::PanelContainerNew) {}

 private:
  void ShowCreator(const std::string& creator_id) override { ShowAnybody(creator_id); }
  std::string Shortened(std::string_view name) const override { return std::string(name); }
};

class FriendsLevelRow : public LevelRow {
 protected:
  using LevelRow::LevelRow;

 private:
  void ShowCreator(const std::string& creator_id) override;
};

class CommunityLevelByFriendsCallback : public FriendsLevelRow {
 public:
  CommunityLevelByFriendsCallback()
      : FriendsLevelRow("CommunityByFriends", &Lists::PanelContainerCommunityByFriends) {}
};

class MyLevelByFriendsCallback : public FriendsLevelRow {
 public:
  MyLevelByFriendsCallback()
      : FriendsLevelRow("My Level Friends", &Lists::PanelContainerByFriends) {}
};

class MyLevelCallback : public LevelRow {
 public:
  MyLevelCallback() : LevelRow("My Level", &Lists::PanelContainerCreated) {}

 private:
  void ShowCreator(const std::string& /*creator_id*/) override { ShowPlayer(); }
  std::string NameOf(const records::PuzzleInfo& level) const override;
};

class MyLevelFavouriteCallback : public LevelRow {
 public:
  MyLevelFavouriteCallback() : LevelRow("My Level Favourite", &Lists::PanelContainerFavourite) {}

 private:
  void ShowCreator(const std::string& creator_id) override;
  bool IsFavourite(const records::PuzzleInfo& /*level*/) const override { return true; }
};

}  // namespace community
