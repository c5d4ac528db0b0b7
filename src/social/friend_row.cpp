#include "social/friend_row.h"

#include <fmt/core.h>

#include "base/numbers.h"
#include "base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "records/friend.h"
#include "shell/widgets/friend_picture.h"
#include "shell/widgets/web_picture.h"

namespace social {
namespace {

constexpr std::size_t kLongestName = 9;
constexpr std::size_t kKeptOfLongerName = 7;

std::string PlaceOf(const records::Friend& person) {
  return fmt::format("World-{},Level-{}", base::SaturatingAdd(person.CurrentWorld(), 1),
                     base::SaturatingAdd(base::ParseInt(person.Level).value_or(0), 1));
}

}  // namespace

void FriendRow::ShowFriend(const FriendPtr& person) {
  person_ = person;
  const bool stranger = person && !person->IsGameFriend();
  StrangerDP->Clear();
  UserDP->Show(stranger ? nullptr : person);
  if (stranger) StrangerDP->Show(person->imageUrl);
  UserName->SetText(person ? person->FriendName() : "");
  if (Level) Level->SetText(person ? PlaceOf(*person) : "");
}

void SlideRow::ShowFriendAt(int index, const FriendPtr& person) {
  ShowFriend(person);
  UserName->SetText(base::Shorten(UserName->Text(), kLongestName, kKeptOfLongerName, ".."));
  node().Get<ui::Box>().style = index % 2 ? OddNumberSprite : EvenNumberSprite;
}

void RefillRows(ui::RecyclingList& list, std::size_t count) {
  list.SetTotalCount(static_cast<int>(count));
  list.RefillCells();
}

void RefreshRows(ui::RecyclingList& list, std::size_t count) {
  list.SetTotalCount(static_cast<int>(count));
  list.RefreshCells();
}

}  // namespace social
