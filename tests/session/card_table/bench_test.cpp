// The card-table tasks that the game builds but never sends or starts, each on a session of
// its own.
#include <fmt/core.h>

#include <functional>

#include "requests/card_table/cancel_match_making_task.h"
#include "requests/card_table/card_tasks.h"
#include "requests/card_table/dealer_message_listener_task.h"
#include "requests/card_table/join_variation_table_task.h"
#include "requests/card_table/reply_of_invitation_listener_task.h"
#include "requests/card_table/result_listener_tasks.h"
#include "requests/card_table/show_listener_tasks.h"
#include "requests/card_table/show_tasks.h"
#include "requests/card_table/switch_table_task.h"
#include "requests/card_table/tip_dealer_listener_task.h"
#include "requests/card_table/variation_mode_selection_listener_task.h"
#include "requests/card_table/variation_mode_selection_task.h"
#include "session/card_table/table_test.h"
#include "session/dispatch.h"

namespace session {
namespace {

using namespace records;
using testing::HasSubstr;
using MaybeText = std::optional<std::string>;

// A session that sends what the test asks and starts the listeners the test names.
class TaskBench : public Jabber {
 public:
  using Jabber::Jabber;
  ~TaskBench() override { ClearJabber(false); }

  template <class Build, class Success, class Error, class... Args>
  void Send(Build build, Success& success, Error& error, Args... args) {
    AskTable(build, success, error, std::move(args)...);
  }

  // Starts a listener of that kind at every login, raising `event`.
  template <class Listener, class Event>
  void Start(Event& event) {
    listeners_.push_back([&event](xmpp::XmppClient& client) { Listen<Listener>(client, event); });
  }

 private:
  // Ahead of the session's own, which take every message.
  void InitListeners(xmpp::XmppClient& client) override {
    for (const auto& start : listeners_) start(client);
    Jabber::InitListeners(client);
  }

  std::vector<std::function<void(xmpp::XmppClient&)>> listeners_;
};

class Bench : public SessionTest {
 protected:
  void LogIn() {
    Heard logged_in(bench.LoggedIn);
    bench.DoLogin();
    peer.LogIn(kPlayer);
    logged_in.Next();
    peer.ReadStanzaWith("google:relay");
  }
  // Gives the request that comes next, after answering it from the table.
  std::string Answer(std::string_view content, std::string_view type = "result") {
    const std::string request = peer.ReadStanza();
    peer.Write(fmt::format("<iq type='{}' from='{}' id='{}'>{}</iq>", type, kTable,
                           support::XmppPeer::AttrOf(request, "id"), content));
    return request;
  }
  std::string Push(std::string_view ns, std::string_view content) {
    peer.Write(fmt::format("<iq type='set' from='{}' id='p1'><query xmlns='{}'>{}</query></iq>",
                           kTable, ns, content));
    return peer.ReadStanza();
  }

  TaskBench bench{settings};
};

const std::string kTableId(kTable);
const std::string kAck = R"(<iq type="result" to="t1@tables.game.example" id="p1"/>)";

TEST_F(Bench, ShowsAndSideShowsReadTheirErrorInsideTheQuery) {
  LogIn();
  base::Signal<std::string, std::string> shown;
  base::Signal<std::string, std::string, std::optional<std::string>> not_shown;
  Heard heard_shown(shown);
  Heard heard_not_shown(not_shown);
  bench.Send(&requests::ZarboShowTask::Show, shown, not_shown, kTableId, std::string("10"));
  EXPECT_EQ(Answer("", "error"), R"(<iq type="set" to="t1@tables.game.example" )"
                                 R"(id="ZarboShowTask0"><query xmlns="zarbo:iq:show"/></iq>)");
  bench.Send(&requests::ZarboShowTask::Show, shown, not_shown, kTableId, std::string("10"));
  EXPECT_THAT(Answer("<query xmlns='zarbo:iq:show'/>", "error"), HasSubstr("ZarboShowTask1"));
  EXPECT_EQ(heard_not_shown.Next(),
            std::tuple(kTableId, std::string("10"), std::optional<std::string>()));
  bench.Send(&requests::ZarboShowTask::Show, shown, not_shown, kTableId, std::string("10"));
  Answer("<query xmlns='zarbo:iq:show'/>");
  EXPECT_EQ(heard_shown.Next(), std::tuple(kTableId, std::string("10")));

  base::Signal<std::string, std::string, std::string, std::string> asked;
  base::Signal<std::optional<std::string>, std::optional<std::string>, std::string> not_asked;
  Heard heard_asked(asked);
  Heard heard_not_asked(not_asked);
  const auto side_show = &requests::ZarboSideShowTask::sideShow;
  bench.Send(side_show, asked, not_asked, kTableId, std::string("20"));
  EXPECT_THAT(Answer("<query xmlns='zarbo:iq:sideshow'/>", "error"),
              HasSubstr(R"(id="ZarboSideShowTask0"><query xmlns="zarbo:iq:sideshow"/>)"));
  EXPECT_EQ(heard_not_asked.Next(),
            std::tuple(std::optional(kTableId), std::optional<std::string>("20"),
                       std::string("Error in sideshow")));
  bench.Send(side_show, asked, not_asked, kTableId, std::string("20"));
  Answer("<query xmlns='zarbo:iq:sideshow'><toplayer>bob</toplayer></query>");
  EXPECT_EQ(heard_asked.Next(),
            std::tuple(kTableId, std::string("20"), std::string("bob"), std::string()));

  base::Signal<std::string, std::string, std::string, bool> answered;
  base::Signal<std::string, std::optional<std::string>> not_answered;
  Heard heard_answered(answered);
  const auto reply = &requests::ZarboSideShowReplyTask::SideShowReply;
  bench.Send(reply, answered, not_answered, ShowReplyData(kTableId, "bob", "ann", false));
  EXPECT_THAT(Answer("<query xmlns='zarbo:iq:sideshowreply'><fromplayer>bob</fromplayer>"
                     "<toplayer>ann</toplayer><yes/></query>"),
              HasSubstr(R"(<query xmlns="zarbo:iq:sideshowreply"><fromplayer>bob</fromplayer>)"
                        R"(<toplayer>ann</toplayer><no/></query>)"));
  EXPECT_EQ(heard_answered.Next(),
            std::tuple(kTableId, std::string("bob"), std::string("ann"), true));

  // A dropped connection tells each what a time-out would: the side show names no table and no
  // bet then.
  bench.Send(side_show, asked, not_asked, kTableId, std::string("30"));
  peer.ReadStanza();
  peer.Close();
  EXPECT_EQ(heard_not_asked.Next(),
            std::tuple(std::optional<std::string>(), std::optional<std::string>(),
                       std::string("Task timeout!!")));
}

TEST_F(Bench, TheLobbysOtherRequests) {
  LogIn();
  base::Signal<> none;
  base::Signal<std::string> switch_failed;
  Heard heard_switch(switch_failed);
  bench.Send(&requests::SwitchTableTask::switchTable, none, switch_failed, Jid(kTableId));
  EXPECT_EQ(Answer("<query xmlns='zarbo:iq:switchtable'/>"),
            R"(<iq type="get" to="t1@tables.game.example" id="SwitchTableTask0">)"
            R"(<query xmlns="zarbo:iq:switchtable"/></iq>)");

  base::Signal<std::string> cancelled;
  base::Signal<std::string> not_cancelled;
  Heard heard_cancelled(cancelled);
  const auto cancel = &requests::CancelMatchMakingTask::LeaveTable;
  bench.Send(cancel, cancelled, not_cancelled, std::string());
  bench.Send(cancel, cancelled, not_cancelled, kTableId);
  EXPECT_EQ(Answer("<query xmlns='pocko:iq:cancelmatchmaking'/>"),
            R"(<iq type="set" to="t1@tables.game.example" id="CancelMatchMakingTask0">)"
            R"(<query xmlns="pocko:iq:cancelmatchmaking"/></iq>)");
  EXPECT_EQ(heard_cancelled.Next(), kTableId);

  base::Signal<> joined;
  base::Signal<std::string, bool> not_joined;
  Heard heard_not_joined(not_joined);
  const auto join = &requests::JoinVariationTableTask::joinVariationTable;
  bench.Send(join, joined, not_joined, Jid("svc.game.example"), std::string("android"),
             std::string("1.36"));
  EXPECT_THAT(Answer("<query xmlns='zarbo:iq:joinvariation'><buy_chips/></query>"
                     "<error xmlns='zarbo:iq:joinvariation'>chips</error>",
                     "error"),
              HasSubstr(R"(<query xmlns="zarbo:iq:joinvariation"><version>1.36</version>)"
                        R"(<platform>android</platform></query>)"));
  EXPECT_EQ(heard_not_joined.Next(), std::tuple(std::string("chips"), true));

  base::Signal<std::string> chosen;
  base::Signal<std::string> not_chosen;
  Heard heard_chosen(chosen);
  Heard heard_not_chosen(not_chosen);
  const auto choose = &requests::VariationModeSelectionTask::requestSelectedVariation;
  bench.Send(choose, chosen, not_chosen, kTableId, std::string("joker"), std::string("android"),
             std::string("1.36"));
  EXPECT_THAT(Answer(""), HasSubstr(R"(<query xmlns="zarbo:iq:selectedvariation">)"
                                    R"(<selectedvariation>joker</selectedvariation>)"
                                    R"(<platform>android</platform><version>1.36</version>)"));
  EXPECT_EQ(heard_chosen.Next(), kTableId);

  bench.Send(&requests::SwitchTableTask::switchTable, none, switch_failed, Jid(kTableId));
  bench.Send(join, joined, not_joined, Jid("svc.game.example"), std::string(), std::string());
  bench.Send(choose, chosen, not_chosen, kTableId, std::string(), std::string(), std::string());
  peer.ReadStanzaWith("selectedvariation");
  peer.Close();
  EXPECT_EQ(heard_switch.Next(), "Switch table task timeout");
  EXPECT_EQ(heard_not_joined.Next(),
            std::tuple(std::string("JoinVariationTable task timeout"), false));
  EXPECT_EQ(heard_not_chosen.Next(), "VariationModeSelection task timeout");
}

TEST_F(Bench, TheUnstartedListenersReadTheirPushes) {
  base::Signal<std::string, std::optional<std::string>, bool> invitation_reply;
  base::Signal<SelectedVariation> variation;
  base::Signal<VonskGameResultStruct> show_result;
  base::Signal<VonskGameResultStruct> side_show_result;
  base::Signal<std::optional<std::string>> pay_per_event;
  bench.Start<requests::ReplyOfInvitationListenerTask>(invitation_reply);
  bench.Start<requests::VariationModeSelectionListenerTask>(variation);
  bench.Start<requests::VonskGameShowResultListenerTask>(show_result);
  bench.Start<requests::VonskGameSideShowResultListenerTask>(side_show_result);
  bench.Start<requests::PayPerEventListenerTask>(pay_per_event);
  Heard replies(invitation_reply);
  Heard variations(variation);
  Heard shows(show_result);
  Heard side_shows(side_show_result);
  Heard events(pay_per_event);
  LogIn();

  EXPECT_EQ(Push("zarbo:iq:invitationreply", "<friend>bob</friend><refused/>"), kAck);
  EXPECT_EQ(replies.Next(), std::tuple(kTableId, std::optional<std::string>("bob"), false));
  EXPECT_EQ(Push("zarbo:iq:broadcast:selectedvariation",
                 "<selectedvariation>JOKER</selectedvariation><joker>7h</joker>"),
            kAck);
  EXPECT_THAT(variations.Next(), FieldsAre(kTableId, "JOKER", "7h"));
  EXPECT_EQ(Push("zarbo:iq:broadcast:selectedvariation",
                 "<selectedvariation>muflis</selectedvariation><joker>7h</joker>"),
            kAck);
  EXPECT_THAT(variations.Next(), FieldsAre(kTableId, "muflis", std::nullopt));
  EXPECT_EQ(Push("zarbo:iq:broadcast:showresult",
                 "<player><playerid>bob</playerid><card>a</card><oldcard>b</oldcard></player>"
                 "<winnerplayerid>bob</winnerplayerid><winreason>trail</winreason>"),
            kAck);
  const VonskGameResultStruct show = shows.Next();
  EXPECT_EQ(std::tie(show.m_winnerPlayerId, show.m_winReason), std::tuple("bob", "trail"));
  EXPECT_THAT(show.m_players,
              ElementsAre(FieldsAre("bob", 0, "", "", ElementsAre("a"), 0, testing::IsEmpty())));
  EXPECT_EQ(Push("zarbo:iq:broadcast:sideshowresult",
                 "<player><playerid>bob</playerid><oldcard>b</oldcard></player>"),
            kAck);
  EXPECT_THAT(side_shows.Next().m_players[0].oldCards, ElementsAre("b"));

  peer.Write(
      "<message from='t1@tables.game.example' id='m1'><query xmlns='zarbo:iq:payperevent'>"
      "<eventid>9</eventid></query></message>");
  EXPECT_EQ(peer.ReadStanza(), R"(<iq type="result" to="t1@tables.game.example" id="m1"/>)");
  EXPECT_EQ(events.Next(), "9");
}

TEST_F(Bench, TheUnstartedPlayListenersReadTheirPushes) {
  base::Signal<std::string, MaybeText, MaybeText, MaybeText> show;
  base::Signal<std::string, MaybeText, MaybeText, bool> show_reply;
  base::Signal<std::string, MaybeText, MaybeText, std::string, std::int64_t> side_show;
  base::Signal<std::string, MaybeText, MaybeText, bool> side_show_reply;
  base::Signal<std::string, MaybeText, MaybeText, std::vector<std::string>> boot;
  base::Signal<std::string, std::string> dealing;
  base::Signal<HandCardsInfoStruct> hand;
  base::Signal<std::string, MaybeText, std::vector<std::string>, int, int, int, ShowSideShowState>
      seen;
  bench.Start<requests::ZarboShowListenerTask>(show);
  bench.Start<requests::ZarboShowReplyListenerTask>(show_reply);
  bench.Start<requests::ZarboSideShowListenerTask>(side_show);
  bench.Start<requests::ZarboSideShowReplyListenerTask>(side_show_reply);
  bench.Start<requests::ZarboBootListenerTask>(boot);
  bench.Start<requests::ZarboDistributeCardsListenerTask>(dealing);
  bench.Start<requests::HandCardsReceivedListenerTask>(hand);
  bench.Start<requests::ZarboCardsSeenListenerTask>(seen);
  Heard shows(show);
  Heard show_replies(show_reply);
  Heard side_shows(side_show);
  Heard side_show_replies(side_show_reply);
  Heard boots(boot);
  Heard deals(dealing);
  Heard hands(hand);
  Heard seens(seen);
  LogIn();
  const auto now = base::SinceYearOne(clock.Now()).count();

  EXPECT_EQ(Push("zarbo:iq:broadcast:show", "<fromplayer>bob</fromplayer><bet>5</bet>"), kAck);
  EXPECT_EQ(shows.Next(), std::tuple(kTableId, MaybeText(), MaybeText("bob"), MaybeText("5")));
  EXPECT_EQ(Push("zarbo:iq:broadcast:showreply", "<fromplayer>bob</fromplayer><yes/>"), kAck);
  EXPECT_EQ(show_replies.Next(), std::tuple(kTableId, MaybeText("bob"), MaybeText(), true));
  EXPECT_EQ(Push("zarbo:iq:broadcast:sideshow", "<toplayer>ann</toplayer>"), kAck);
  EXPECT_EQ(side_shows.Next(),
            std::tuple(kTableId, MaybeText("ann"), MaybeText(), std::string("0"), 0));
  EXPECT_EQ(Push("zarbo:iq:broadcast:sideshow", "<bet>9</bet><timeout>4000</timeout>"), kAck);
  EXPECT_EQ(std::get<4>(side_shows.Next()), now + 4000);
  EXPECT_EQ(Push("zarbo:iq:broadcast:sideshowreply", "<no/>"), kAck);
  EXPECT_EQ(side_show_replies.Next(), std::tuple(kTableId, MaybeText(), MaybeText(), false));
  EXPECT_TRUE(peer.StaysSilent());

  EXPECT_EQ(Push("zarbo:iq:broadcast:boot", "<dealer>2</dealer>"), kAck);
  EXPECT_EQ(boots.Next(),
            std::tuple(kTableId, MaybeText("2"), MaybeText(), std::vector<std::string>()));
  EXPECT_EQ(Push("zarbo:iq:broadcast:boot", "<playerid>a</playerid><playerid>b</playerid>"), kAck);
  EXPECT_THAT(std::get<3>(boots.Next()), ElementsAre("a", "b"));
  EXPECT_EQ(Push("zarbo:iq:broadcast:cards", ""), kAck);
  EXPECT_EQ(deals.Next(), std::tuple(kTableId, std::string("0")));
  EXPECT_EQ(Push("zarbo:iq:hand", "<wildcard>w</wildcard><card>a</card><card>b</card>"), kAck);
  EXPECT_THAT(hands.Next(), FieldsAre(kTableId, "w", std::nullopt, ElementsAre("a", "b")));
  EXPECT_EQ(Push("zarbo:iq:broadcast:see",
                 "<chaalmin>10</chaalmin><chaalmax>40</chaalmax><chaalinc>5</chaalinc><show/>"
                 "<sideshow/>"),
            kAck);
  EXPECT_EQ(seens.Next(), std::tuple(kTableId, MaybeText(), std::vector<std::string>(), 10, 5, 40,
                                     ShowSideShowState::SIDESHOW_BUTTON));
  EXPECT_EQ(Push("zarbo:iq:broadcast:see", "<show/><chaalmin>junk</chaalmin>"), kAck);
  EXPECT_EQ(std::get<6>(seens.Next()), ShowSideShowState::SHOW_BUTTON);
}

TEST_F(Bench, DealerPushesTellWhoTippedAndWhatTheDealerSays) {
  base::Signal<GameDealerInfo> tips;
  base::Signal<GameDealerInfo> messages;
  Heard heard_tips(tips);
  Heard heard_messages(messages);
  bench.Start<requests::TipDealerListenerTask>(tips);
  bench.Start<requests::DealerMessageListenerTask>(messages);
  LogIn();
  const auto push = [&](std::string_view type, std::string_view ns, std::string_view content) {
    peer.Write(
        fmt::format("<iq type='{}' from='t1@tables.game.example/d' id='p1'><query "
                    "xmlns='{}'>{}</query></iq>",
                    type, ns, content));
  };
  const std::string ack = R"(<iq type="result" to="t1@tables.game.example/d" id="p1"/>)";
  push("get", "game:iq:broadcast:tip", "<tip>50</tip><playerid>bob</playerid><name>Bob</name>");
  EXPECT_EQ(peer.ReadStanza(), ack);
  const GameDealerInfo tip = heard_tips.Next();
  EXPECT_EQ(std::tuple(tip.m_tableId, tip.m_tipValue, tip.m_playerid, tip.m_playerName),
            std::tuple(MaybeText(kTableId), MaybeText("50"), MaybeText("bob"), MaybeText("Bob")));
  // The tipper's name comes without what would steer the text around it.
  push("get", "game:iq:broadcast:tip", "<tip>5</tip><name>\u202Eyd\u2069</name>");
  EXPECT_EQ(peer.ReadStanza(), ack);
  EXPECT_EQ(heard_tips.Next().m_playerName, "yd");
  push("get", "game:iq:broadcast:dealermessage", "<message>Hi</message>");
  const GameDealerInfo said = heard_messages.Next();
  EXPECT_EQ(std::tuple(said.m_tableId, said.m_message, said.m_playerid),
            std::tuple(MaybeText(kTableId), MaybeText("Hi"), MaybeText()));
  EXPECT_TRUE(peer.StaysSilent());
  push("set", "game:iq:broadcast:dealermessage", "");
  EXPECT_EQ(peer.ReadStanza(), ack);
  EXPECT_EQ(heard_messages.Next().m_message, std::nullopt);
}

}  // namespace
}  // namespace session
