// A participant of the open table.
#include "hub/table/table_records.h"

#include <gmock/gmock.h>

namespace hub {
namespace {

TEST(TablePlayer, StartsWithNoGiftALevelOfOneAndACopySharesOnlyTheFriend) {
  auto person =
      std::make_shared<records::Friend>(records::Gender::Unknown, "Ann", "ann", "ann@game.example");
  VonskGamePlayer player(person);
  EXPECT_EQ(player.getGiftIndex(), VonskGamePlayer::kNoGift);
  EXPECT_TRUE(player.isNotPlaying());
  EXPECT_EQ(player.getPlayerLevel(), "1");
  // The level is text, and the getter and the public field must agree on it from the start.
  EXPECT_EQ(player.playerLevel, "1");

  // Every value set here differs from its default, so the checks on the twin can tell what was
  // copied from what began afresh.
  player.setTotalChips(500);
  player.setDealer(true);
  player.IsLeader = true;
  player.isBlocked = true;
  player.privateChatVector.emplace_back();
  const auto twin = player.copy();
  // The very same friend is shared, not an equal one.
  EXPECT_EQ(twin->contact, person);
  EXPECT_EQ(twin->getTotalChips(), 500);
  EXPECT_TRUE(twin->dealer());
  EXPECT_TRUE(twin->IsLeader);
  // The chat entry and the block stay behind with the first player.
  EXPECT_THAT(twin->privateChatVector, testing::IsEmpty());
  EXPECT_FALSE(twin->isBlocked);
}

}  // namespace
}  // namespace hub
