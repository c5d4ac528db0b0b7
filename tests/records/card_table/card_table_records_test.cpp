#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "records/card_table/dealer.h"
#include "records/card_table/gifts.h"
#include "records/card_table/lobby.h"
#include "records/card_table/players.h"
#include "records/card_table/results.h"
#include "records/card_table/table.h"
#include "records/card_table/themes.h"

namespace records {
namespace {

using testing::ElementsAre;

TEST(CardTableRecords, ANewSeatHasNoGiftAndEmptyTexts) {
  const SeatInfoStruct seat;
  EXPECT_EQ(seat.m_giftIndex, "-1");
  for (const std::string* text :
       {&seat.m_playerJid, &seat.m_playerName, &seat.m_playerVcardHash, &seat.m_level,
        &seat.m_money, &seat.m_state, &seat.m_rank, &seat.m_killMessage, &seat.m_event}) {
    EXPECT_EQ(*text, "");
  }
  EXPECT_TRUE(seat.m_cards.empty());
}

TEST(CardTableRecords, AGiftCategoryTakesThePictureOfItsFirstGiftAndEachGiftOnce) {
  VirtualGiftCategory flowers("Flowers");
  EXPECT_EQ(flowers.CategoryIndex(), -1);
  auto rose = std::make_shared<VirtualGift>("Rose", "10", 4);
  flowers.addVirtualItem(nullptr);
  flowers.addVirtualItem(rose);
  flowers.addVirtualItem(std::make_shared<VirtualGift>("Tulip", "12", 7));
  flowers.addVirtualItem(rose);
  EXPECT_EQ(flowers.CategoryIndex(), 4);
  ASSERT_EQ(flowers.getVirtualItems().size(), 2u);

  auto copy = flowers.getVirtualItems();
  copy.clear();
  EXPECT_EQ(flowers.getVirtualItems().size(), 2u);
}

TEST(CardTableRecords, AGiftCostIsTheFirstInCategoryOrderOrZero) {
  VirtualGiftsStore store;
  auto flowers = std::make_shared<VirtualGiftCategory>("Flowers");
  flowers->addVirtualItem(std::make_shared<VirtualGift>("Rose", "10", 4));
  auto drinks = std::make_shared<VirtualGiftCategory>("Drinks");
  drinks->addVirtualItem(std::make_shared<VirtualGift>("Tea", "3", 2));
  drinks->addVirtualItem(std::make_shared<VirtualGift>("Wine", "30", 4));
  store.addVirtualItemCategory(drinks);
  store.addVirtualItemCategory(flowers);
  store.addVirtualItemCategory(drinks);
  EXPECT_EQ(store.getVirtualItemsStore().size(), 2u);
  EXPECT_EQ(store.GetGiftCost(4), "30");
  EXPECT_EQ(store.GetGiftCost(2), "3");
  EXPECT_EQ(store.GetGiftCost(9), "0");
}

TEST(CardTableRecords, TipsAddUpAsText) {
  struct Case {
    std::optional<std::string> before;
    int64_t tip;
    std::string after;
  };
  for (const Case& c : std::vector<Case>{{std::nullopt, 25, "25"},
                                         {"100", 25, "125"},
                                         {"9223372036854775807", 1, "9223372036854775807"},
                                         {"lots", 5, "5"}}) {
    GameDealerInfo dealer;
    dealer.m_tips = c.before;
    dealer.AddTip(c.tip);
    EXPECT_EQ(dealer.m_tips, c.after) << c.before.value_or("(none)");
  }
}

TEST(CardTableRecords, AVariationCountsAsSelectedUnlessUndefined) {
  struct Case {
    std::optional<std::string> name;
    bool selected;
  };
  for (const Case& c : std::vector<Case>{{std::nullopt, false},
                                         {"undefined", false},
                                         {"UNDEFINED", false},
                                         {"Undefined", false},
                                         {"joker", true},
                                         {"", true}}) {
    SelectedVariation variation;
    variation.m_variationName = c.name;
    EXPECT_EQ(variation.isVariationSelected(), c.selected) << c.name.value_or("(none)");
  }
}

TEST(CardTableRecords, ButtonNamesMapInAnyCaseAndUnknownOnesArePublic) {
  using enum VonskGameButtonsOrderStruct::ButtonType;
  struct Case {
    std::string name;
    VonskGameButtonsOrderStruct::ButtonType type;
  };
  for (const Case& c : std::vector<Case>{{"special", SPECIAL_TOURNY},
                                         {"Gifts", GIFTS},
                                         {"Winner", WINNER},
                                         {"TOURNAMENT", TOURNY},
                                         {"public", PUBLIC},
                                         {"private", PRIVATE},
                                         {"poker", PUBLIC},
                                         {"", PUBLIC}}) {
    EXPECT_EQ(VonskGameButtonsOrderStruct::getButtonType(c.name), c.type) << c.name;
  }
}

TEST(CardTableRecords, InvitationsToOneTableAreEqualAndNewerSortsFirst) {
  GameInvitationData first(Jid("t1@tables.game.example/a"));
  GameInvitationData second(Jid("t1@tables.game.example/b"));
  GameInvitationData other(Jid("t2@tables.game.example/a"));
  GameInvitationData none(std::nullopt);
  EXPECT_TRUE(first.Equals(second));
  EXPECT_FALSE(first.Equals(other));
  EXPECT_FALSE(none.Equals(first));
  EXPECT_TRUE(none.Equals(none));

  first.SetTime(200);
  second.SetTime(100);
  EXPECT_LT(first.CompareTo(second), 0);
  EXPECT_GT(second.CompareTo(first), 0);
  second.SetTime(200);
  EXPECT_EQ(first.CompareTo(second), 0);
}

TEST(CardTableRecords, EveryWriteToANotifyingPropertyIsAnnounced) {
  std::vector<std::string> names;
  VirtualTheme theme;
  const auto watching = theme.PropertyChanged.Subscribe(
      [&](const VirtualTheme&, std::string_view name) { names.emplace_back(name); });
  theme.SetThemeIndex(0);
  theme.SetThemeIndex(0);
  theme.SetThemeName("Royal");
  EXPECT_THAT(names, ElementsAre("ThemeIndex", "ThemeIndex", "ThemeName"));

  std::vector<std::string> invitation_names;
  GameInvitationData invitation(std::nullopt);
  const auto watching_invitation =
      invitation.PropertyChanged.Subscribe([&](const GameInvitationData&, std::string_view name) {
        invitation_names.emplace_back(name);
      });
  invitation.SetBootValue(0);
  invitation.SetSenderName(std::nullopt);
  EXPECT_THAT(invitation_names, ElementsAre("BootValue", "SenderName"));
}

}  // namespace
}  // namespace records
