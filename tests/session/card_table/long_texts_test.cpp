// The texts that the tables and stores send for the table's screens, read no longer than those
// screens show, however long they come.
#include <functional>

#include "base/received_text.h"
#include "base/text.h"
#include "session/card_table/table_test.h"

namespace session {
namespace {

using namespace records;

using LongTexts = TableTest;

constexpr std::string_view kService = "svc.game.example";
constexpr std::string_view kHost = "game.example";

// Longer than any screen shows, and far shorter than a stanza may be.
const std::string kLong(200'000, 'x');

std::string In(std::string_view tag, std::string_view text) {
  return "<" + std::string(tag) + ">" + std::string(text) + "</" + std::string(tag) + ">";
}

TEST_F(LongTexts, AreCutToWhatTheirScreensShow) {
  struct Case {
    std::string_view what;
    std::size_t most;
    // Sends `text` in every field of this kind, and gives each field as it was read.
    std::function<std::vector<std::optional<std::string>>(const std::string& text)> exchange;
  };
  using Texts = std::vector<std::optional<std::string>>;
  const auto push = [&](std::string_view ns, const std::string& content) {
    EXPECT_TRUE(PushFrom(kTable, ns, content) == Acknowledgement(kTable)) << ns;
  };
  const std::vector<Case> cases = {
      {"store names", base::kLongestLabel,
       [&](const std::string& text) {
         Heard dealers(jabber.OnDealerStoreItemsRetrieveSuccess);
         jabber.getDealerStoreItems("d");
         AnswerFrom(kService, "game:iq:dealersitems",
                    "<query xmlns='game:iq:dealersitems'><dealeritem>" + In("name", text) +
                        "</dealeritem></query>");
         Heard themes(jabber.OnThemeStoreItemsSuccess);
         jabber.getThemeStoreItems("t");
         AnswerFrom(kService, "game:iq:themeitems",
                    "<query xmlns='game:iq:themeitems'><category ctype='" + text + "'><themeitem>" +
                        In("name", text) + "</themeitem></category></query>");
         Heard gifts(jabber.OnGetGiftsItemsSuccess);
         jabber.getGiftsStoreItems("g");
         AnswerFrom(kHost, "game:iq:giftitems",
                    "<query xmlns='game:iq:giftitems'><category ctype='" + text + "'><giftitem>" +
                        In("name", text) + "</giftitem></category></query>");
         Heard profile(jabber.OnPlayerInfoSuccess);
         jabber.PlayerInfo(Jid(std::string(kTable)), "bob");
         AnswerFrom(kTable, "tazu:iq:playerinfo",
                    "<query xmlns='tazu:iq:playerinfo'><achievement>" + In("name", text) +
                        "</achievement></query>");
         const auto theme_store = std::get<1>(themes.Next());
         const auto& theme_category = theme_store.m_themeCategories.at(0);
         const auto gift_store = std::get<0>(gifts.Next());
         const auto& gift_category = *gift_store.getVirtualItemsStore().at(0);
         return Texts{dealers.Next().dealersList.at(0).DealerName(),
                      theme_category.CategoryName(),
                      theme_category.m_virtualThemes.at(0).ThemeName(),
                      gift_category.CategoryName(),
                      gift_category.getVirtualItems().at(0)->GiftName(),
                      profile.Next().achievements.value().at(0).aName};
       }},
      {"costs and figures", base::kLongestFigure,
       [&](const std::string& text) {
         Heard dealers(jabber.OnDealerStoreItemsRetrieveSuccess);
         jabber.getDealerStoreItems("d");
         AnswerFrom(kService, "game:iq:dealersitems",
                    "<query xmlns='game:iq:dealersitems'><dealeritem>" + In("cost", text) +
                        "</dealeritem></query>");
         Heard profile(jabber.OnPlayerInfoSuccess);
         jabber.PlayerInfo(Jid(std::string(kTable)), "bob");
         AnswerFrom(kTable, "tazu:iq:playerinfo",
                    "<query xmlns='tazu:iq:playerinfo'>" + In("money", text) + In("wins", text) +
                        "</query>");
         const GetPlayerInfoTaskData read = profile.Next();
         return Texts{dealers.Next().dealersList.at(0).BuyValue(), read.money, read.wins};
       }},
      {"notices at the table", base::kLongestNotice,
       [&](const std::string& text) {
         Heard tournament(jabber.OnTournamentInfoReceived);
         push("zarbo:iq:broadcast:tournamentinfo", In("message", text));
         Heard turns(jabber.OnPlayerTurnReceived);
         push("zarbo:iq:broadcast:turn", In("needchips", text) +
                                             "<message><show_not_your_turn_message/>" +
                                             In("messagestr", text) + "</message>");
         Heard winners(jabber.OnWinnerReceived);
         push("zarbo:iq:broadcast:winner", "<seat>" + In("text", text) + "</seat>");
         const VonskGamePlayerTurnStruct turn = turns.Next();
         return Texts{tournament.Next().m_message, turn.m_chipsInfo, turn.footerMsg,
                      winners.Next().m_players.at(0).m_winReason};
       }},
      {"an achievement's description", base::kLongestAlert,
       [&](const std::string& text) {
         Heard profile(jabber.OnPlayerInfoSuccess);
         jabber.PlayerInfo(Jid(std::string(kTable)), "bob");
         AnswerFrom(kTable, "tazu:iq:playerinfo",
                    "<query xmlns='tazu:iq:playerinfo'><achievement>" + In("description", text) +
                        "</achievement></query>");
         const auto achievement = profile.Next().achievements.value().at(0);
         return Texts{achievement.aDescription};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const auto& text : c.exchange(kLong)) {
      ASSERT_TRUE(text);
      EXPECT_LE(base::CharacterCount(*text), c.most);
      EXPECT_TRUE(text->ends_with("x…")) << text->substr(0, 50);
    }
    // What fits is kept as it came.
    for (const auto& text : c.exchange("12345")) EXPECT_EQ(text, "12345");
  }
}

}  // namespace
}  // namespace session
