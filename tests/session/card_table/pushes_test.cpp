// What the tables push while the puzzle game runs: who may push, what each push owes, and
// what it says.
#include <fmt/core.h>

#include "session/card_table/table_test.h"

namespace session {
namespace {

using namespace std::chrono_literals;
using namespace records;

using testing::HasSubstr;
using testing::UnorderedElementsAre;
using TablePushes = TableTest;

const std::string kTableId(kTable);

// The namespaces of the listeners that run at every login, and whether a "get" is answered.
struct Running {
  std::string_view ns;
  enum { Acknowledged, Unanswered, Refused } get;
};
constexpr Running kRunning[] = {
    {"zarbo:iq:invitation", Running::Acknowledged},
    {"zarbo:iq:broadcast:leader", Running::Acknowledged},
    {"zarbo:iq:winners", Running::Acknowledged},
    {"zarbo:iq:broadcast:turn", Running::Acknowledged},
    {"zarbo:iq:tableinfo", Running::Acknowledged},
    {"zarbo:iq:updateseat", Running::Acknowledged},
    {"zarbo:iq:broadcast:winner", Running::Refused},
    {"game:iq:buygiftRes", Running::Refused},
    {"game:iq:recvgift", Running::Refused},
    {"zarbo:iq:broadcast:turnupdate", Running::Acknowledged},
    {"game:iq:broadcast:tablemoneyupdate", Running::Acknowledged},
    {"zarbo:iq:broadcast:tournamentinfo", Running::Acknowledged},
    {"zarbo:iq:buttonorder", Running::Unanswered},
};

// Every event that the pushes above may raise, counted.
struct Raised {
  explicit Raised(VonskGameJabber& jabber) {
    const auto count = [this] { ++count_; };
    held_ += jabber.OnFriendInvitationReceived.Subscribe(count);
    held_ += jabber.OnLeaderPlayerReceived.Subscribe(count);
    held_ += jabber.OnMoneyDistributionReceived.Subscribe(count);
    held_ += jabber.OnPlayerTurnReceived.Subscribe(count);
    held_ += jabber.OnTableInformationReceived.Subscribe(count);
    held_ += jabber.OnTableLeaveReceived.Subscribe(count);
    held_ += jabber.OnTableSeatUpdateReceived.Subscribe(count);
    held_ += jabber.OnWinnerReceived.Subscribe(count);
    held_ += jabber.OnBuyGiftSuccess.Subscribe(count);
    held_ += jabber.OnBuyGiftError.Subscribe(count);
    held_ += jabber.OnRecvGiftItemSuccess.Subscribe(count);
    held_ += jabber.OnPlayerTurnUpdateReceived.Subscribe(count);
    held_ += jabber.OnTablePlayerMoneyUpdateReceived.Subscribe(count);
    held_ += jabber.OnTournamentInfoReceived.Subscribe(count);
    held_ += jabber.OnGetButtonsIndexReceived.Subscribe(count);
  }
  int Count() const { return count_; }

 private:
  std::atomic<int> count_ = 0;
  base::Subscriptions held_;
};

TEST_F(TablePushes, EachRunningListenerAcknowledgesATablesPushOnceAlsoAfterAReconnect) {
  Raised raised(jabber);
  for (int login = 0; login < 2; ++login) {
    for (const Running& listener : kRunning) {
      EXPECT_EQ(PushFrom(kTable, listener.ns), Acknowledgement(kTable)) << listener.ns;
    }
    EXPECT_TRUE(peer.StaysSilent());
    peer.Close();
    logged_out.Next();
    Open();
  }
  // A received gift without its index tells nothing.
  EXPECT_EQ(raised.Count(), 2 * (std::size(kRunning) - 1));
}

// Each "get" is followed by a leader push, so that a "get" left unanswered shows.
TEST_F(TablePushes, AGetGetsWhatItsListenerOwes) {
  const std::string after = R"(<iq type="result" to="t1@tables.game.example" id="after"/>)";
  for (const Running& listener : kRunning) {
    peer.Write(
        fmt::format("<iq type='get' from='t1@tables.game.example' id='g1'><query xmlns='{}'/></iq>"
                    "<iq type='set' from='t1@tables.game.example' id='after'><query "
                    "xmlns='zarbo:iq:broadcast:leader'/></iq>",
                    listener.ns));
    std::vector<std::string> answers{peer.ReadStanza()};
    if (listener.get != Running::Unanswered) answers.push_back(peer.ReadStanza());
    switch (listener.get) {
      case Running::Acknowledged:
        EXPECT_THAT(answers,
                    UnorderedElementsAre(
                        after, R"(<iq type="result" to="t1@tables.game.example" id="g1"/>)"))
            << listener.ns;
        break;
      case Running::Unanswered:
        EXPECT_THAT(answers, ElementsAre(after)) << listener.ns;
        break;
      case Running::Refused:
        EXPECT_THAT(answers, UnorderedElementsAre(after, HasSubstr("feature-not-implemented")))
            << listener.ns;
        break;
    }
  }
  EXPECT_TRUE(peer.StaysSilent());
}

TEST_F(TablePushes, AStrangerIsRefusedAndTellsNothing) {
  Raised raised(jabber);
  for (const Running& listener : kRunning) {
    EXPECT_THAT(PushFrom("eve@game.example/x", listener.ns),
                testing::HasSubstr("feature-not-implemented"))
        << listener.ns;
  }
  // The listeners that no login starts are nobody's, whoever pushes.
  for (const char* ns : {"zarbo:iq:broadcast:boot", "zarbo:iq:broadcast:show",
                         "zarbo:iq:invitationreply", "zarbo:iq:payperevent", "zarbo:iq:hand"}) {
    EXPECT_THAT(PushFrom(kTable, ns), testing::HasSubstr("feature-not-implemented")) << ns;
  }
  EXPECT_EQ(raised.Count(), 0);
}

TEST_F(TablePushes, JunkAnEmptySnapshotAndAHugeOneLeaveThePlayGoingOn) {
  Heard turn(jabber.OnPlayerTurnReceived);
  Heard snapshot(jabber.OnTableInformationReceived);
  EXPECT_EQ(PushFrom(kTable, "zarbo:iq:broadcast:turn",
                     "<chaalmin>x</chaalmin><chaalmax>99999999999</chaalmax><timeout>-</timeout>"
                     "<dealermoney/><playerindex>2</playerindex>"),
            Acknowledgement(kTable));
  const VonskGamePlayerTurnStruct junk = turn.Next();
  EXPECT_EQ(std::tie(junk.m_minChaal, junk.m_maxChaal, junk.m_dealerMoney), std::tuple(0, 0, 0));
  EXPECT_EQ(std::tie(junk.m_timeoutStartTime, junk.m_timeoutEndTime), std::tuple(0, 0));
  EXPECT_EQ(junk.m_index, "2");

  EXPECT_EQ(PushFrom(kTable, "zarbo:iq:tableinfo"), Acknowledgement(kTable));
  const VonskGameTableInfoStruct empty = snapshot.Next();
  EXPECT_EQ(empty.m_tableId, kTableId);
  EXPECT_EQ(empty.m_tableType, std::nullopt);
  EXPECT_EQ(empty.m_tableTimeout, 0);

  std::string seats;
  while (seats.size() < 100'000) seats += "<seat index='1'><player>bob</player></seat>";
  EXPECT_EQ(PushFrom(kTable, "zarbo:iq:tableinfo", "<type>public</type>" + seats),
            Acknowledgement(kTable));
  EXPECT_EQ(snapshot.Next().m_tableType, "public");

  Heard lives(jabber.OnGetCurrentLivesReceived);
  Push("tazu:iq:getcurrentlives", "<count>3</count>");
  EXPECT_EQ(lives.Next(), 3);
}

}  // namespace
}  // namespace session
