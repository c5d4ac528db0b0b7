// What the lists of friends have in common: a row about one person, and the way rows are renewed.
#pragma once

#include <memory>

#include "engine/ui/recycling_list.h"

namespace records {
class Friend;
}
namespace shell {
class FriendPicture;
class WebPicture;
}  // namespace shell
namespace ui {
class Label;
}

namespace social {

using FriendPtr = std::shared_ptr<records::Friend>;

class FriendRow : public ui::ListCell {
 public:
  // Both paint the same image: the first for those who play the game, the second for the others.
  engine::Handle<shell::FriendPicture> UserDP;
  engine::Handle<shell::WebPicture> StrangerDP;
  engine::Handle<ui::Label> UserName;
  engine::Handle<ui::Label> Level;  // Not every row has one.

 protected:
  // Null leaves nothing of the person before: the default picture, no name and no profile.
  void ShowFriend(const FriendPtr& person);
  const FriendPtr& person() const { return person_; }

 private:
  FriendPtr person_;
};

// A row of the two narrow lives slides, which are striped and cut long names short.
class SlideRow : public FriendRow {
 public:
  render::BoxStyle OddNumberSprite, EvenNumberSprite;

 protected:
  void ShowFriendAt(int index, const FriendPtr& person);
};

// Shows a new list from its top.
void RefillRows(ui::RecyclingList& list, std::size_t count);
// Shows a list that has changed, where it stands.
void RefreshRows(ui::RecyclingList& list, std::size_t count);

}  // namespace social
