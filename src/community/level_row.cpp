/*
 * Fills a recycled list cell with one level and passes its buttons on to the tab that owns the
 * list. ScrollCellIndex remembers the index, fetches the level from the tab and draws it; the
 * buttons later act on that same index. Subclasses change how the level is named and how its
 * creator is looked up and shown.
 */
#include "community/level_row.h"

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "community/level_list_tab.h"
#include "engine/ui/button.h"
#include "hub/main_app.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/level_thumbnail.h"
#include "shell/widgets/web_picture.h"

namespace community {
namespace {

using hub::Hub;
using records::PuzzleInfo;

constexpr std::size_t kLongestName = 9;
// Seven letters and the two dots make nine, so a shortened name is no longer than the longest one
// kept whole.
constexpr std::size_t kKeptOfLongerName = 7;

std::shared_ptr<records::Friend> GetCreator(const std::string& id) {
  const auto& player = Hub().CurrentUser();
  // The player is tried before the friend store, so the player's own levels show the player's
  // record.
  if (player && player->FriendId() == id) return player;
  return Hub().FriendStore.GetFriend(id);
}

}  // namespace

void LevelRow::ScrollCellIndex(int index) {
  // Set before drawing, because AddPuzzleInfo numbers the row from it.
  index_ = index;
  node().name = std::string(prefix_) + std::to_string(index);
  if (const auto level = Tab().GetPuzzle(index)) AddPuzzleInfo(*level);
}

void LevelRow::AddPuzzleInfo(const PuzzleInfo& level) {
  // Rows count from one for the player: index 0 shows as 1.
  Index->SetText(std::to_string(index_ + 1));
  LevelName->SetText(NameOf(level));
  // World 0 shows as 1. Widening to 64 bits before the addition keeps the largest int from
  // overflowing.
  WorldName->SetText(std::to_string(std::int64_t{level.World} + 1));
  Rating->SetText("Ratings - " + std::to_string(level.Rating));
  LevelThumbNail->Show(ThumbnailKey(level), level.Question);
  FavouriteButton->SetSprite(IsFavourite(level) ? RemoveFromFavourite : AddToFavourite);
  // The cell may still hold a stranger's picture from the level it showed before, and ShowCreator
  // does not always set a new one.
  StrangerDP->Clear();
  // "123@host" gives "123". Without an @ the search returns npos, and substr then keeps the whole
  // text.
  ShowCreator(level.Creator.substr(0, level.Creator.find('@')));
}

void LevelRow::PlayButtonClicked() { Tab().PlayButtonClicked(index_); }
void LevelRow::ShareButtonClicked() { Tab().SharePuzzle(index_); }
void LevelRow::ChallengeButtonClicked() { Tab().ChallengeButtonClicked(index_); }

void LevelRow::FavouriteButtonClicked() {
  const auto level = Tab().GetPuzzle(index_);
  if (level && IsFavourite(*level)) {
    Tab().RemoveFromFavourite(index_);
  } else {
    // A missing level ends up here as well, which is harmless: the tab ignores an index outside
    // its list.
    Tab().AddToFavourite(index_);
  }
}

std::string LevelRow::NameOf(const PuzzleInfo& level) const { return level.PuzzleId; }

bool LevelRow::IsFavourite(const PuzzleInfo& level) const { return level.IsFavourite; }

std::string LevelRow::Shortened(std::string_view name) const {
  return base::Shorten(name, kLongestName, kKeptOfLongerName, "..");
}

void LevelRow::ShowPerson(const Person& person) {
  UserDP->Show(person);
  // A person who was not found gets an empty name, so the one from the cell's previous level does
  // not linger.
  CreatorName->SetText(person ? Shortened(person->FriendName()) : "");
}

void LevelRow::ShowPlayer() {
  const auto& player = Hub().CurrentUser();
  UserDP->Show(player);
  CreatorName->SetText(player ? Shortened(player->GuestDisplayName()) : "");
}

void LevelRow::ShowAnybody(const std::string& id) {
  const Person creator = GetCreator(id);
  ShowPerson(creator);
  // Somebody known has been shown already, and an empty id leaves nobody to look for.
  if (creator || id.empty()) return;
  // The id becomes part of a file name, so one that is not plain is logged and its picture is not
  // fetched.
  if (base::IsPlainFileName(id)) {
    StrangerDP->Show(shell::ProfilePictureAddress(id), id + ".png");
  } else {
    base::LogWarning("No picture is fetched for the creator \"{}\"", id);
  }
}

// The row keeps no pointer to its tab: panel_ selects which of the panels in Lists to ask, on each
// call.
LevelListTab& LevelRow::Tab() const { return (Lists::Instance().*panel_)->Get<LevelListTab>(); }

void FriendsLevelRow::ShowCreator(const std::string& creator_id) {
  // Looks in the friend store alone, without the check for the player that GetCreator makes.
  ShowPerson(Hub().FriendStore.GetFriend(creator_id));
}

std::string MyLevelCallback::NameOf(const PuzzleInfo& level) const {
  // A level without a server id has not been uploaded yet, and says so in place of its name.
  return level.PuzzleId.empty() ? "Pending" : level.PuzzleId;
}

void MyLevelFavouriteCallback::ShowCreator(const std::string& creator_id) {
  // A guest knows nobody else.
  if (Hub().IsFacebookLoggedIn()) {
    ShowPerson(GetCreator(creator_id));
  } else {
    ShowPlayer();
  }
}

}  // namespace community
