// The dealer, theme and gift stores, tips and chat at a table: the stanzas as the server expects
// them, and what each reply or push becomes.
#include "session/card_table/table_test.h"

namespace session {
namespace {

using namespace std::chrono_literals;

using Stores = TableTest;

constexpr std::string_view kService = "svc.game.example";
// The gift store is the host's: the game's domain for this login.
constexpr std::string_view kHost = "game.example";

std::optional<std::string> Some(const char* text) { return text; }

TEST_F(Stores, AreAskedExactlyAsTheServerExpects) {
  struct Case {
    std::function<void()> send;
    std::string stanza;
  };
  records::SendGiftInfo gift("t1@tables.game.example", "4", "10");
  for (const char* friend_id : {"bob", "cy", "dee"}) gift.addToId(friend_id);
  const std::vector<Case> cases = {
      {[&] { jabber.getDealerStoreHash(); },
       R"(<iq type="get" to="svc.game.example" id="GetDealerStoreItemsHashTask0">)"
       R"(<query xmlns="game:iq:dealershash"/></iq>)"},
      {[&] { jabber.getDealerStoreHash(); },
       R"(<iq type="get" to="svc.game.example" id="GetDealerStoreItemsHashTask1">)"
       R"(<query xmlns="game:iq:dealershash"/></iq>)"},
      {[&] { jabber.getDealerStoreItems("h1"); },
       R"(<iq type="get" to="svc.game.example" id="GetDealerStoreItemsTask0">)"
       R"(<query xmlns="game:iq:dealersitems"/></iq>)"},
      {[&] { jabber.changeDealer(std::string(kTable), "500", "3"); },
       R"(<iq type="get" to="t1@tables.game.example" id="GameChangeDealerTask0">)"
       R"(<query xmlns="game:iq:changedealer"><index xmlns="game:iq:changedealer">3</index>)"
       R"(</query></iq>)"},
      {[&] { jabber.changeDealer(std::string(kTable), "500", "0"); },
       R"(<iq type="get" to="t1@tables.game.example" id="GameChangeDealerTask1">)"
       R"(<query xmlns="game:iq:changedealer"/></iq>)"},
      {[&] { jabber.changeDealer(std::string(kTable), "500", "x"); },
       R"(<iq type="get" to="t1@tables.game.example" id="GameChangeDealerTask2">)"
       R"(<query xmlns="game:iq:changedealer"/></iq>)"},
      {[&] { jabber.tipDealer(std::string(kTable), "50"); },
       R"(<iq type="set" to="t1@tables.game.example" id="TipDealerTask0">)"
       R"(<query xmlns="game:iq:tipdealer"><tip xmlns="game:iq:tipdealer">50</tip></query></iq>)"},
      {[&] { jabber.tipDealer(std::string(kTable), ""); },
       R"(<iq type="set" to="t1@tables.game.example" id="TipDealerTask1">)"
       R"(<query xmlns="game:iq:tipdealer"><tip xmlns="game:iq:tipdealer"/></query></iq>)"},
      {[&] { jabber.getThemeStoreHash(); },
       R"(<iq type="get" to="svc.game.example" id="GetThemeStoreHashTask0">)"
       R"(<query xmlns="game:iq:themehash"/></iq>)"},
      {[&] { jabber.getThemeStoreItems("h2"); },
       R"(<iq type="get" to="svc.game.example" id="GetThemeStoreItemsTask0">)"
       R"(<query xmlns="game:iq:themeitems"/></iq>)"},
      // Refused: no table, and an index below 1.
      {[&] {
         jabber.purchaseTheme("", 2);
         jabber.purchaseTheme(std::string(kTable), 0);
         jabber.purchaseTheme(std::string(kTable), 2);
       },
       R"(<iq type="set" to="t1@tables.game.example" id="ThemePurchaseTask0">)"
       R"(<query xmlns="game:iq:purchasetheme"><index>2</index></query></iq>)"},
      {[&] { jabber.getGiftsStoreHash(); },
       R"(<iq type="get" to="game.example" id="GetGiftsStoreHashTask0">)"
       R"(<query xmlns="game:iq:giftshash"/></iq>)"},
      {[&] { jabber.getGiftsStoreItems("h3"); },
       R"(<iq type="get" to="game.example" id="GetGiftStoreItemsTask0">)"
       R"(<query xmlns="game:iq:giftitems"/></iq>)"},
      {[&] { jabber.buyGiftItem(gift); },
       R"(<iq type="set" to="game.example" id="BuyGiftItemTask0"><query xmlns="game:iq:giftbuy">)"
       R"(<table_id>t1@tables.game.example</table_id><friend_id>bob</friend_id>)"
       R"(<friend_id>cy</friend_id><friend_id>dee</friend_id><index>4</index><cost>10</cost>)"
       R"(</query></iq>)"},
      {[&] { jabber.buyGiftItem(records::SendGiftInfo("t1@tables.game.example", "4", "10")); },
       R"(<iq type="set" to="game.example" id="BuyGiftItemTask1"><query xmlns="game:iq:giftbuy">)"
       R"(<table_id>t1@tables.game.example</table_id><index>4</index><cost>10</cost>)"
       R"(</query></iq>)"},
      {[&] { jabber.setGameChatAction(std::string(kTable), "bob", "block"); },
       R"(<iq type="set" to="t1@tables.game.example" id="GameChatActionsTask0">)"
       R"(<query xmlns="game:iq:chatactions"><playerid>bob</playerid><block/></query></iq>)"},
      {[&] { jabber.setGameChatAction(std::string(kTable), "bob", "unblock"); },
       R"(<iq type="set" to="t1@tables.game.example" id="GameChatActionsTask1">)"
       R"(<query xmlns="game:iq:chatactions"><playerid>bob</playerid><unblock/></query></iq>)"},
      {[&] { jabber.setGameChatAction(std::string(kTable), "bob", "Block"); },
       R"(<iq type="set" to="t1@tables.game.example" id="GameChatActionsTask2">)"
       R"(<query xmlns="game:iq:chatactions"><playerid>bob</playerid></query></iq>)"},
  };
  for (const Case& one : cases) {
    one.send();
    EXPECT_EQ(peer.ReadStanza(), one.stanza);
  }
  EXPECT_TRUE(peer.StaysSilent());
}

TEST_F(Stores, ReadTheDealerStore) {
  Heard hash(jabber.OnDealerStoreHashSuccess);
  Heard store(jabber.OnDealerStoreItemsRetrieveSuccess);
  jabber.getDealerStoreHash();
  AnswerFrom(kService, "game:iq:dealershash",
             "<query xmlns='game:iq:dealershash'><hash>d7</hash></query>");
  EXPECT_EQ(hash.Next(), "d7");
  jabber.getDealerStoreHash();
  AnswerFrom(kService, "game:iq:dealershash",
             "<query xmlns='game:iq:dealershash'><hash><b/>x</hash></query>");
  EXPECT_EQ(hash.Next(), "");

  jabber.getDealerStoreItems("d7");
  AnswerFrom(kService, "game:iq:dealersitems",
             "<query xmlns='game:iq:dealersitems'><rowcount>4</rowcount><url2>http://d</url2>"
             "<dealeritem><name>Ana</name><cost>5</cost><index>1</index><tips>99000000000</tips>"
             "</dealeritem><dealeritem><name>Bo</name><index>x</index></dealeritem>"
             "<dealeritem/></query>");
  const records::GameDealerStoreStruct read = store.Next();
  EXPECT_EQ(read.m_hash, "d7");
  EXPECT_EQ(read.m_iconsPerRow, 4);
  EXPECT_EQ(read.m_imageUrl, "http://d");
  ASSERT_EQ(read.dealersList.size(), 3);
  EXPECT_EQ(read.dealersList[0].DealerName(), "Ana");
  EXPECT_EQ(read.dealersList[0].BuyValue(), "5");
  EXPECT_EQ(read.dealersList[0].Index(), 1);
  EXPECT_EQ(read.dealersList[0].TotalTips(), 99'000'000'000);
  EXPECT_EQ(read.dealersList[1].Index(), 0);
  EXPECT_EQ(read.dealersList[2].DealerName(), "");
  EXPECT_EQ(read.m_dealerImageWidth, records::GameDealerStoreStruct::kImageSide);
}

TEST_F(Stores, ReportTheirOwnTextsForEveryFailure) {
  Heard dealer_hash(jabber.OnDealerStoreHashError);
  Heard dealers(jabber.OnDealerStoreItemsRetrieveError);
  Heard theme_hash(jabber.OnThemeStoreHashError);
  Heard themes(jabber.OnThemeStoreItemsError);
  Heard purchase(jabber.OnBuyThemeError);
  struct Case {
    std::function<void()> send;
    std::string_view ns;
    std::string reply;
    std::string type;
  };
  // A refusal's own text is read by the purchase alone; a result without a query fails too.
  const std::vector<Case> cases = {
      {[&] { jabber.getDealerStoreHash(); }, "game:iq:dealershash",
       "<error xmlns='game:iq:dealershash'>no</error>", "error"},
      {[&] { jabber.getDealerStoreHash(); }, "game:iq:dealershash", "", "result"},
      {[&] { jabber.getDealerStoreItems("h"); }, "game:iq:dealersitems", "", "error"},
      {[&] { jabber.getDealerStoreItems("h"); }, "game:iq:dealersitems", "", "result"},
      {[&] { jabber.getThemeStoreHash(); }, "game:iq:themehash", "", ""},
      {[&] { jabber.getThemeStoreHash(); }, "game:iq:themehash", "", "result"},
      {[&] { jabber.getThemeStoreItems("h"); }, "game:iq:themeitems",
       "<error xmlns='game:iq:themeitems'>no</error>", "error"},
      {[&] { jabber.getThemeStoreItems("h"); }, "game:iq:themeitems", "", "result"},
      {[&] { jabber.purchaseTheme(std::string(kTable), 1); }, "game:iq:purchasetheme",
       "<error xmlns='game:iq:purchasetheme'>Too few chips</error>", "error"},
      {[&] { jabber.purchaseTheme(std::string(kTable), 1); }, "game:iq:purchasetheme",
       "<query xmlns='game:iq:purchasetheme'/><error>elsewhere</error>", "cancel"},
  };
  for (const Case& one : cases) {
    one.send();
    AnswerFrom(one.ns == "game:iq:purchasetheme" ? kTable : kService, one.ns, one.reply, one.type);
  }
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(dealer_hash.Next(), "Error in retrieving dealer store hash!!");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(dealers.Next(), "Dealer store retrieve error!!");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(theme_hash.Next(), "Theme store hash error.");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(themes.Next(), "Retrieving store items error.");
  EXPECT_EQ(purchase.Next(), "Too few chips");
  EXPECT_EQ(purchase.Next(), "Error in purchasing Theme.");
}

TEST_F(Stores, ReadTheThemeStoreAndAPurchase) {
  Heard hash(jabber.OnThemeStoreHashSuccess);
  Heard store(jabber.OnThemeStoreItemsSuccess);
  Heard bought(jabber.OnBuyThemeSuccess);
  jabber.getThemeStoreHash();
  AnswerFrom(kService, "game:iq:themehash", "<query xmlns='game:iq:themehash'/>");
  EXPECT_EQ(hash.Next(), "");

  jabber.getThemeStoreItems("t9");
  AnswerFrom(kService, "game:iq:themeitems",
             "<query xmlns='game:iq:themeitems'><count>nan</count><url>http://sheet</url>"
             "<category ctype='Classic'><themeitem><hash>a</hash><name>Green</name><cost>10</cost>"
             "<index>2</index><url>http://green</url><sshash>s</sshash><ssurl>http://s</ssurl>"
             "</themeitem><themeitem><index>99999999999</index></themeitem><themeitem/>"
             "</category><category/></query>");
  const auto [given_hash, themes] = store.Next();
  EXPECT_EQ(given_hash, "t9");
  EXPECT_EQ(themes.m_imagesPerRow, 0);
  EXPECT_EQ(themes.m_themeImageUrl, "http://sheet");
  ASSERT_EQ(themes.m_themeCategories.size(), 2);
  const records::VirtualThemeCategory& classic = themes.m_themeCategories[0];
  EXPECT_EQ(classic.CategoryName(), "Classic");
  ASSERT_EQ(classic.m_virtualThemes.size(), 3);
  const records::VirtualTheme& green = classic.m_virtualThemes[0];
  EXPECT_EQ(std::tuple(green.ThemeHash(), green.ThemeName(), green.ThemeCost(), green.ThemeIndex(),
                       green.ThemeUrl(), green.ThemeDetailHash(), green.ThemeDetailUrl()),
            std::tuple(Some("a"), Some("Green"), Some("10"), 2, Some("http://green"), Some("s"),
                       Some("http://s")));
  EXPECT_EQ(classic.m_virtualThemes[1].ThemeIndex(), 0);
  EXPECT_EQ(classic.m_virtualThemes[2].ThemeName(), std::nullopt);
  EXPECT_EQ(themes.m_themeCategories[1].CategoryName(),
            records::VirtualThemeCategory().CategoryName());
  EXPECT_TRUE(themes.m_themeCategories[1].m_virtualThemes.empty());

  jabber.purchaseTheme(std::string(kTable), 2);
  AnswerFrom(kTable, "game:iq:purchasetheme",
             "<query xmlns='game:iq:purchasetheme'><index>2</index><url>http://pack</url>"
             "<cost>10</cost><hash>a</hash></query>");
  EXPECT_EQ(bought.Next(), std::tuple(2, Some("http://pack"), Some("10"), Some("a")));
  jabber.purchaseTheme(std::string(kTable), 2);
  AnswerFrom(kTable, "game:iq:purchasetheme", "");
  EXPECT_EQ(bought.Next(), std::tuple(0, std::nullopt, std::nullopt, std::nullopt));
}

TEST_F(Stores, TipAndChangeTheDealerOfTheTableThatAnswers) {
  Heard tipped(jabber.OnTipDealerSuccess);
  Heard not_tipped(jabber.OnTipDealerError);
  Heard changed(jabber.OnChangeDealerSuccess);
  Heard not_changed(jabber.OnChangeDealerError);
  jabber.tipDealer(std::string(kTable), "50");
  AnswerFrom("t1@tables.game.example/dealer", "game:iq:tipdealer",
             "<query xmlns='game:iq:tipdealer'/>");
  const records::GameDealerInfo tip = tipped.Next();
  EXPECT_EQ(std::tuple(tip.m_tableId, tip.m_tipValue, tip.m_error),
            std::tuple(Some("t1@tables.game.example"), Some("50"), std::nullopt));
  jabber.tipDealer(std::string(kTable), "50");
  AnswerFrom(kTable, "game:iq:tipdealer", "<error xmlns='game:iq:tipdealer'>no</error>", "error");
  const records::GameDealerInfo refused = not_tipped.Next();
  EXPECT_EQ(std::tuple(refused.m_tableId, refused.m_tipValue, refused.m_error),
            std::tuple(Some("t1@tables.game.example"), Some("50"), Some("")));
  jabber.tipDealer(std::string(kTable), "50");
  AnswerFrom(kTable, "game:iq:tipdealer", "");

  jabber.changeDealer(std::string(kTable), "500", "3");
  AnswerFrom(kTable, "game:iq:changedealer", "<query xmlns='game:iq:changedealer'/>");
  EXPECT_EQ(changed.Next(), std::tuple("t1@tables.game.example", "0"));
  jabber.changeDealer(std::string(kTable), "500", "3");
  AnswerFrom(kTable, "game:iq:changedealer",
             "<query xmlns='game:iq:changedealer'><cost>700</cost></query>");
  EXPECT_EQ(changed.Next(), std::tuple("t1@tables.game.example", "700"));
  jabber.changeDealer(std::string(kTable), "500", "3");
  AnswerFrom(kTable, "game:iq:changedealer", "", "error");
  EXPECT_EQ(not_changed.Next(), std::tuple("t1@tables.game.example", "500", ""));
  jabber.changeDealer(std::string(kTable), "500", "3");
  AnswerFrom(kTable, "game:iq:changedealer",
             "<error xmlns='game:iq:changedealer'>Too few chips</error>", "error");
  EXPECT_EQ(std::get<2>(not_changed.Next()), "Too few chips");
  jabber.changeDealer(std::string(kTable), "500", "3");
  AnswerFrom(kTable, "game:iq:changedealer", "");
  Settle();
  EXPECT_EQ(tipped.Count() + not_tipped.Count() + changed.Count() + not_changed.Count(), 6);
}

TEST_F(Stores, ReadTheGiftStoreAndTellNothingOfAnEmptyHash) {
  Heard hash(jabber.OnGetGiftsHashSuccess);
  Heard no_hash(jabber.OnGetGiftsHashError);
  Heard store(jabber.OnGetGiftsItemsSuccess);
  Heard no_store(jabber.OnGetGiftsItemsError);
  jabber.getGiftsStoreHash();
  AnswerFrom(kHost, "game:iq:giftshash", "<query xmlns='game:iq:giftshash'><giftshash/></query>");
  jabber.getGiftsStoreHash();
  AnswerFrom(kHost, "game:iq:giftshash", "");
  jabber.getGiftsStoreHash();
  AnswerFrom(kHost, "game:iq:giftshash",
             "<query xmlns='game:iq:giftshash'><giftshash>g5</giftshash></query>");
  EXPECT_EQ(hash.Next(), "g5");
  jabber.getGiftsStoreHash();
  AnswerFrom(kHost, "game:iq:giftshash", "", "");
  no_hash.Next();

  jabber.getGiftsStoreItems("g5");
  AnswerFrom(kHost, "game:iq:giftitems",
             "<query xmlns='game:iq:giftitems'><count>6</count><url>http://old</url>"
             "<category ctype='Drinks'><giftitem><name>Tea</name><cost>10</cost><index>7</index>"
             "</giftitem><giftitem><name>Milk</name><index>junk</index></giftitem></category>"
             "<category/></query>");
  const auto [gifts, given_hash] = store.Next();
  EXPECT_EQ(given_hash, "g5");
  EXPECT_EQ(gifts.getIconsPerRow(), 6);
  EXPECT_EQ(gifts.getImageUrl(), std::nullopt);
  ASSERT_EQ(gifts.getVirtualItemsStore().size(), 2);
  const auto& drinks = *gifts.getVirtualItemsStore()[0];
  EXPECT_EQ(drinks.CategoryName(), "Drinks");
  ASSERT_EQ(drinks.getVirtualItems().size(), 2);
  EXPECT_EQ(drinks.getVirtualItems()[0]->GiftName(), "Tea");
  EXPECT_EQ(drinks.getVirtualItems()[0]->GiftIndex(), 7);
  EXPECT_EQ(drinks.getVirtualItems()[1]->GiftCost(), std::nullopt);
  EXPECT_EQ(drinks.getVirtualItems()[1]->GiftIndex(), -1);
  EXPECT_EQ(gifts.getVirtualItemsStore()[1]->CategoryName(), std::nullopt);
  jabber.getGiftsStoreItems("g5");
  AnswerFrom(kHost, "game:iq:giftitems", "");
  jabber.getGiftsStoreItems("g5");
  AnswerFrom(kHost, "game:iq:giftitems", "<query xmlns='game:iq:giftitems'/>", "error");
  no_store.Next();
  Settle();
  EXPECT_EQ(hash.Count() + no_hash.Count() + store.Count() + no_store.Count(), 4);
}

TEST_F(Stores, ChatActionsReportTheTableAndThePlayer) {
  Heard done(jabber.OnChatActionSuccess);
  Heard refused(jabber.OnChatActionError);
  const auto act = [&](std::string_view content, std::string_view type = "result") {
    jabber.setGameChatAction(std::string(kTable), "bob", "block");
    AnswerFrom(kTable, "game:iq:chatactions", content, type);
  };
  act("<query xmlns='game:iq:chatactions'><playerid>bob</playerid><block/><unblock/></query>");
  const records::GameChatActionStruct both = done.Next();
  EXPECT_EQ(std::tuple(both.m_tableId, both.m_playerId, both.m_action, both.m_error),
            std::tuple(Some("t1@tables.game.example"), Some("bob"), Some("unblock"), std::nullopt));
  act("<query xmlns='game:iq:chatactions'/>");
  EXPECT_EQ(done.Next().m_action, std::nullopt);
  act("<error xmlns='game:iq:chatactions'>no</error>", "error");
  const records::GameChatActionStruct no = refused.Next();
  EXPECT_EQ(std::tuple(no.m_tableId, no.m_playerId, no.m_error),
            std::tuple(Some("t1@tables.game.example"), std::nullopt, Some("")));
  act("");
  Settle();
  EXPECT_EQ(done.Count() + refused.Count(), 3);
}

TEST_F(Stores, TimeOutWithTheirOwnTextsAndCloseTheConnection) {
  Heard dealer_hash(jabber.OnDealerStoreHashError);
  Heard changed(jabber.OnChangeDealerError);
  Heard tipped(jabber.OnTipDealerError);
  Heard themes(jabber.OnThemeStoreItemsError);
  Heard purchase(jabber.OnBuyThemeError);
  Heard gifts(jabber.OnGetGiftsItemsError);
  Heard chat_done(jabber.OnChatActionSuccess);
  Heard chat_refused(jabber.OnChatActionError);
  jabber.getDealerStoreHash();
  jabber.changeDealer(std::string(kTable), "500", "1");
  jabber.tipDealer(std::string(kTable), "50");
  jabber.getThemeStoreItems("h");
  jabber.purchaseTheme(std::string(kTable), 3);
  jabber.getGiftsStoreItems("h");
  jabber.setGameChatAction(std::string(kTable), "bob", "block");
  for (int i = 0; i < 7; ++i) peer.ReadStanza();
  Pass(35s);
  logged_out.Next();
  EXPECT_EQ(dealer_hash.Next(), "Task timeout!!");
  EXPECT_EQ(changed.Next(), std::tuple("t1@tables.game.example", "500", "Task timeout!!"));
  EXPECT_EQ(tipped.Next().m_error, "Task timeout!!");
  EXPECT_EQ(themes.Next(), "Task timeout! Try again later.");
  EXPECT_EQ(purchase.Next(), "Task timeout. Try after some time.");
  gifts.Next();
  EXPECT_EQ(chat_done.Count() + chat_refused.Count(), 0);
}

TEST_F(Stores, ALostGiftPurchaseClosesNothing) {
  jabber.buyGiftItem(records::SendGiftInfo("t1@tables.game.example", "4", "10"));
  peer.ReadStanzaWith("game:iq:giftbuy");
  // The pings are answered, so that only the purchase could close the connection.
  peer.Write("<iq type='result' id='ping1'/>");
  peer.ReadStanzaWith("ping2");
  peer.Write("<iq type='result' id='ping2'/>");
  Pass(35s);
  EXPECT_EQ(jabber.GetJabberState(), xmpp::XmppState::STATE_OPEN);
  EXPECT_EQ(logged_out.Count(), 0);
}

TEST_F(Stores, HearTheGiftPushesOfTables) {
  Heard bought(jabber.OnBuyGiftSuccess);
  Heard received(jabber.OnRecvGiftItemSuccess);
  EXPECT_EQ(PushFrom(kTable, "game:iq:buygiftRes", "<cost>10</cost>"), Acknowledgement(kTable));
  EXPECT_EQ(bought.Next(), Some("10"));
  EXPECT_EQ(PushFrom(kTable, "game:iq:buygiftRes"), Acknowledgement(kTable));
  EXPECT_EQ(bought.Next(), std::nullopt);
  // Of the other types, neither listener takes any.
  peer.Write(
      "<iq type='result' from='t1@tables.game.example' id='r1'><query "
      "xmlns='game:iq:buygiftRes'><cost>9</cost></query></iq>");
  EXPECT_TRUE(peer.StaysSilent());
  EXPECT_THAT(PushFrom(kTable, "game:iq:recvgift", "<index>1</index>", "get"),
              testing::HasSubstr("feature-not-implemented"));

  EXPECT_EQ(PushFrom(kTable, "game:iq:recvgift",
                     "<from_id>bob</from_id><to_id>cy</to_id><index>7</index>"),
            Acknowledgement(kTable));
  EXPECT_EQ(received.Next(), std::tuple(Some("bob"), Some("cy"), 7));
  for (const char* index : {"<index>tea</index>", "<index/>", "<index>99999999999</index>", ""}) {
    EXPECT_EQ(PushFrom(kTable, "game:iq:recvgift", index), Acknowledgement(kTable)) << index;
  }
  EXPECT_THAT(PushFrom("eve@game.example/x", "game:iq:recvgift", "<index>1</index>"),
              testing::HasSubstr("feature-not-implemented"));
  Settle();
  EXPECT_EQ(bought.Count(), 2);
  EXPECT_EQ(received.Count(), 1);
}

}  // namespace
}  // namespace session
