// The card-table harness: what a command line sends, and how events are written.
#include "card_table/harness.h"

#include <mutex>

#include "session/card_table/table_test.h"

namespace session {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

class Harness : public TableTest {
 protected:
  std::vector<std::string> Lines() {
    const std::lock_guard lock(mutex);
    return lines;
  }

  std::mutex mutex;
  std::vector<std::string> lines;
  card_table::Harness harness{jabber,
                              [this](const std::string& line) {
                                const std::lock_guard lock(mutex);
                                lines.push_back(line);
                              },
                              [](const std::string&) { return std::optional<std::string>("p9"); }};
};

TEST_F(Harness, SendsTheFirstCreateRequestAsTheTableServiceReadsIt) {
  EXPECT_EQ(harness.Run("CreateVonskGameTable bootValue_=100 playerMoney_=5000 maxPlayers_=5 "
                        "noLimitTable_=true android 1.36"),
            std::nullopt);
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="set" to="svc.game.example" id="CreatePrivateVonskGameTableTask0">)"
            R"(<query xmlns="zarbo:iq:createtable"><version>1.36</version>)"
            R"(<bootvalue>100</bootvalue><money>5000</money><maxplayers>5</maxplayers><nolimit/>)"
            R"(<platform>android</platform></query></iq>)");
  EXPECT_EQ(harness.Pending(), 1);
  peer.Write(
      "<iq type='result' from='eve@game.example' id='CreatePrivateVonskGameTableTask0'>"
      "<query xmlns='zarbo:iq:createtable'><bootvalue>1</bootvalue></query></iq>");
  Settle();
  EXPECT_TRUE(Lines().empty());
  Pass(30s);
  EXPECT_EQ(jabber.GetJabberState(), xmpp::XmppState::STATE_OPEN);
  Pass(5s);
  logged_out.Next();
  EXPECT_THAT(Lines(), testing::ElementsAre(R"(OnCreatePriveteTableError "")"));
  EXPECT_EQ(harness.Pending(), 0);
}

TEST_F(Harness, WritesEachEventWithItsValuesAndRecords) {
  harness.Run("SelectMySeat t1@tables.game.example 2");
  AnswerFrom(kTable, "zarbo:iq:chooseindex", "<query xmlns='zarbo:iq:chooseindex'/>");
  harness.Run("getDealerStoreItems d1");
  AnswerFrom("svc.game.example", "game:iq:dealersitems",
             "<query xmlns='game:iq:dealersitems'><dealeritem><name>Ana</name></dealeritem>"
             "</query>");
  harness.Run("buyGiftItem tableId_=t1@tables.game.example toIds_=bob,cy giftIndex_=4");
  EXPECT_EQ(
      peer.ReadStanzaWith("giftbuy"),
      R"(<iq type="set" to="game.example" id="BuyGiftItemTask0"><query xmlns="game:iq:giftbuy">)"
      R"(<table_id>t1@tables.game.example</table_id><friend_id>bob</friend_id>)"
      R"(<friend_id>cy</friend_id><index>4</index><cost/></query></iq>)");
  PushFrom(kTable, "zarbo:iq:updateseat", "<leave>bob@game.example</leave>");
  Settle();
  EXPECT_THAT(Lines(),
              testing::ElementsAre(
                  "OnSelectDesiredSeatSuccess t1@tables.game.example null",
                  "OnDealerStoreItemsRetrieveSuccess m_dealerImageWidth=50 m_dealerImageHeight=50 "
                  "m_hash=d1 dealersList=[{m_dealerName=Ana m_buyVal=\"\" m_index=0 "
                  "m_totalTips=0}] m_iconsPerRow=0 m_imageUrl=null m_imageName=null",
                  "OnTableLeaveReceived t1@tables.game.example bob@game.example"));
  EXPECT_EQ(harness.Pending(), 0);
}

TEST_F(Harness, SaysWhyALineCannotBeSentAndSendsNothing) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Fold", "no command 'Fold'"},
      {"purchaseTheme t1@tables.game.example", "purchaseTheme: argument 2 is missing"},
      {"purchaseTheme t1@tables.game.example two", "cannot read argument 2 from 'two'"},
      {"getTableLevels now", "one argument too many: 'now'"},
      {"CreateVonskGameTable seats=5 android 1.36", "cannot read argument 1 from 'seats=5'"},
      {"CreateVonskGameTable fast_=maybe android 1.36", "cannot read argument 1"},
      {"PlayerInfo not-an-address@ bob", "cannot read argument 1"},
  };
  for (const auto& [line, why] : cases) {
    EXPECT_THAT(harness.Run(line).value_or(""), HasSubstr(why)) << line;
  }
  EXPECT_EQ(harness.Run("  # a comment"), std::nullopt);
  EXPECT_EQ(harness.Run("push <iq type='set'/>"), std::nullopt);
  EXPECT_THAT(Lines(), testing::ElementsAre("pushed p9"));
  EXPECT_TRUE(peer.StaysSilent());
  EXPECT_THAT(harness.Help(), HasSubstr("CreateVonskGameTable [tableId_=… bootValue_=…"));
  EXPECT_THAT(harness.Help(), HasSubstr("InviteFriendToPrivateTable TEXT ADDRESS,…"));
}

}  // namespace
}  // namespace session
