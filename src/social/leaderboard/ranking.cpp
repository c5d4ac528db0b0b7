/*
 * Turns a friend list into the one to be shown; each function takes the list by value and returns
 * it changed, so calls can be nested.
 */
#include "social/leaderboard/ranking.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "base/unicode.h"
#include "hub/main_app.h"

namespace social {

records::FriendList WithPlayer(records::FriendList friends) {
  const auto& player = hub::Hub().CurrentUser();
  if (!player) return friends;
  // This is the player's own record, not a copy, so the figures written here land on it.
  records::Friend& entry = *friends.emplace_back(player);
  entry.Money = std::to_string(player->Money());
  entry.Level = std::to_string(player->CurrentLevel());
  return friends;
}

records::FriendList RankedBy(std::string records::Friend::*figure, records::FriendList friends) {
  std::ranges::stable_sort(friends, std::greater(), [figure](const auto& person) {
    // Compared as numbers, since as text "900" would rank above "1000".
    return base::ParseInt64(*person.*figure).value_or(0);
  });
  return friends;
}

records::FriendList NamedLike(std::string_view text, records::FriendList friends) {
  std::erase_if(friends, [wanted = base::SearchForm(text)](const auto& person) {
    return !base::Contains(base::SearchForm(person->FriendName()), wanted);
  });
  return friends;
}

}  // namespace social
