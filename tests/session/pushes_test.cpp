// What the server sends without being asked.
#include "session/session_test.h"

namespace session {
namespace {

using namespace records;
using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using testing::Pointee;

using Pushes = OpenSessionTest;

TEST_F(Pushes, ProgressSkipsBadWorldsAndAWrongTypeIsOnlyAcknowledged) {
  Heard progress(jabber.OnPlayerProgressReceived);
  const std::string worlds =
      "<progress><world>1_0_5</world><world>0_1_-1</world><world>1_2</world><world>1_x_3</world></"
      "progress>";
  Push("tazu:iq:receiveplayerprogress", worlds, "set");
  Push("tazu:iq:receiveplayerprogress", "");
  EXPECT_EQ(progress.Count(), 0);
  Push("tazu:iq:receiveplayerprogress", worlds);
  ASSERT_EQ(progress.Count(), 1);
  EXPECT_THAT(progress.Next(), ElementsAre(Pointee(FieldsAre("", 0, 5, false)),
                                           Pointee(FieldsAre("", 1, -1, true))));
}

TEST_F(Pushes, NothingLeftOutOrForgedCanDrainGemsOrLives) {
  Heard money(jabber.OnPlayerUpdateMoneyReceived);
  Heard lives(jabber.OnGetCurrentLivesReceived);
  peer.Write(
      "<iq type='set' from='eve@game.example/x' id='1'><query "
      "xmlns='tazu:iq:updatemoney'><money>0</money></query></iq>");
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr("feature-not-implemented"));
  Push("tazu:iq:updatemoney", "<money>0</money>", "result");
  Push("tazu:iq:getcurrentlives", "<count>none</count>");
  EXPECT_EQ(money.Count() + lives.Count(), 0);

  Push("tazu:iq:updatemoney", "<solve>4</solve><first_step>x</first_step>", "set");
  const PlayerInfoData sparse = money.Next();
  EXPECT_EQ(sparse.money, std::nullopt);
  EXPECT_EQ(sparse.maxLives, 100000);
  EXPECT_THAT(std::vector(sparse.hints->begin(), sparse.hints->end()),
              ElementsAre(Pair(HintTypes::ALLSTEPS, 4)));

  Push("tazu:iq:updatemoney",
       "<money>150</money><max_life>6</max_life><first_step>2</first_step><message>m</"
       "message><level>3</level><world>1</world>",
       "set");
  const PlayerInfoData full = money.Next();
  EXPECT_THAT(std::tie(full.money, full.maxLives, full.message, full.currentLevel, full.World),
              FieldsAre("150", 6, "m", 3, 1));
  EXPECT_THAT(full.hints->Find(HintTypes::FIRSTSTEP), Pointee(2));
}

TEST_F(Pushes, AChallengeComesWithItsOneOpponent) {
  Heard received(jabber.OnChallengeReceived);
  Heard decided(jabber.OnChallengeResultReceived);
  Push("tazu:iq:receivechallenge", "");
  Push("tazu:iq:receivechallenge",
       "<puzzle><puzzle_id>42</puzzle_id><level>9</level><fbid>bob</fbid><status>NotAccepted</"
       "status><remaining_time>7</remaining_time><cost>10</cost><retry_cost>5</retry_cost></"
       "puzzle>");
  const auto challenge = received.Next();
  EXPECT_THAT(
      std::tie(challenge->Type, challenge->ChallengeType, challenge->PuzzleId, challenge->Level),
      FieldsAre(PuzzleType::CHALLENGE, ChallengedPuzzleType::RECEIVED, "42", 0));
  EXPECT_THAT(challenge->Challengers, ElementsAre(FieldsAre("bob", "NotAccepted", 10, 0, 7, 5)));

  Push("tazu:iq:receivechallengeresult", "<puzzle><rtype>LOSE</rtype><ptype>SENT</ptype></puzzle>");
  const auto result = decided.Next();
  EXPECT_EQ(result->ResultType, ChallengeResultType::LOSE);
  EXPECT_EQ(result->ChallengeType, ChallengedPuzzleType::SENT);
}

TEST_F(Pushes, AlertsGoalsAndTheMigrationOfferHaveTheirDefaults) {
  Heard alerts(jabber.OnAlertReceived);
  Push("tazu:iq:receivedalert", "<friend_id>bob</friend_id>");
  EXPECT_THAT(*alerts.Next(), FieldsAre(AlertType::ChallengeResult, _, "bob", _, _, _, _));
  Push("tazu:iq:receivedalert", "<alert_type>Gossip</alert_type>");
  EXPECT_EQ(alerts.Next()->Type, AlertType::General);

  Heard goals(jabber.OnAchievementUnlocked);
  Push("tazu:iq:achievementfinish", "<achievement_id>n</achievement_id><message>m</message>");
  const AchievementInfo goal = goals.Next();
  EXPECT_THAT(std::tie(goal.Title, goal.Description, goal.Tag),
              FieldsAre("n", "m", GoalsState::Achievement));
  Push("tazu:iq:achievementfinish", "<type>dailychallenge</type>");
  EXPECT_EQ(goals.Next().Tag, GoalsState::DailyChallenge);

  Heard offers(jabber.OnMigrationMessageReceived);
  Push("tazu:iq:asktomigrate", "<message>Move?</message>");
  EXPECT_EQ(offers.Next(), "Move?");
}

TEST_F(Pushes, AFriendPageIsOneEventAndOneAcknowledgement) {
  Heard pages(jabber.FriendsList);
  Push("vonsk:game:contacts",
       "<friend><name>Bob</name><fb_id>b</fb_id><jabber_id>b@x</jabber_id><vcard>h</"
       "vcard><gender>M</gender><money>5000000000</money><status>online</status></"
       "friend><friend><money>x</money></friend><friend/><end/>",
       "set");
  EXPECT_TRUE(peer.StaysSilent());
  ASSERT_EQ(pages.Count(), 1);
  const auto [page, last] = pages.Next();
  EXPECT_TRUE(last);
  ASSERT_EQ(page.size(), 3);
  const FriendInfo& bob = page[0];
  EXPECT_THAT(std::tie(bob.name_, bob.fbId_, bob.jabberId_, bob.vcardhash_, bob.Status, bob.Gender,
                       bob.Money),
              FieldsAre("Bob", "b", "b@x", "h", "online", Gender::Male, 5000000000));

  Push("vonsk:game:contacts", "");
  EXPECT_FALSE(std::get<bool>(pages.Next()));
}

TEST_F(Pushes, AdminMessagesAndPostsGetNoAnswer) {
  using Notice = AdminMsgData;
  Heard notices(jabber.IncomingServerNotification);
  Heard posts(jabber.SendFacebookPost);
  const auto send = [&](const std::string& type, const std::string& content) {
    peer.Write("<iq type='" + type + "' id='1'><query xmlns='vonsk:game:adminmessage'>" + content +
               "</query></iq>");
  };
  send("get", "<message>Not a notice</message>");
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr("feature-not-implemented"));

  send("set",
       "<message>m</message><heading>h</heading><message_type>url</message_type><url_type>INGAME</"
       "url_type><url>u</url><block_game>True</block_game><friend_jabber_id>f</friend_jabber_id>");
  EXPECT_THAT(notices.Next(), FieldsAre("m", "h", "f", Notice::MessageType::URL, "u",
                                        Notice::OpenUrlType::INGAME, true));
  send("set", "<heading/><message_type>shout</message_type><block_game>1</block_game>");
  EXPECT_THAT(notices.Next(), FieldsAre("", std::nullopt, "", Notice::MessageType::DEFAULT, "",
                                        Notice::OpenUrlType::NONE, false));

  peer.Write("<iq type='set' id='2'><query xmlns='game:iq:fbpost'><post>p</post></query></iq>");
  EXPECT_EQ(posts.Next(), "p");
  EXPECT_TRUE(peer.StaysSilent());
}

TEST_F(Pushes, MessagesAreSortedByKind) {
  using enum MessageReceivedType;
  Heard messages(jabber.MessageRecieved);
  const auto send = [&](const std::string& kind, const std::string& content) {
    peer.Write("<message from='eve@elsewhere.example' type='" + kind + "'>" + content +
               "</message>");
  };
  const std::string body = "<body>b</body>";
  const std::string subject = "<subject>s</subject>";
  const std::string delay = "<x xmlns='jabber:x:delay'/>";
  // None of these is reported.
  send("normal", body);
  send("chat", subject);
  send("groupchat", "");
  send("error", subject);

  const struct {
    std::string kind, content, text;
    MessageReceivedType type;
    bool delayed = false;
    std::string stamp;
  } cases[] = {
      {"chat", body + delay, "b", CHAT_MESSAGE},
      {"chat", body + "<x xmlns='jabber:x:delay' stamp='then'/>", "b", CHAT_MESSAGE, true, "then"},
      {"chat", body + "<bot/>" + delay, "b", BOT_MESSAGE, true},
      {"groupchat", body + delay, "b", GROUPCHAT_MESSAGE, true},
      {"groupchat", body + subject, "b", SUBJECT_BODY_MESSAGE},
      {"groupchat", subject, "s", SUBJECT_MESSAGE},
      {"", body + delay, "b", CHAT_MESSAGE, true},
      {"error", body + "<error/>", "error:errorb", CHAT_ERROR},
      {"error", "<bot/><error code='4'>gone</error>", "error:4:gone", BOT_ERROR},
      {"error",
       body + "<error code='4'><text xmlns='urn:ietf:params:xml:ns:xmpp-stanzas'>t</text></error>",
       "error:4:t:b", CHAT_ERROR},
  };
  for (const auto& sent : cases) {
    send(sent.kind, sent.content);
    EXPECT_THAT(messages.Next(), FieldsAre(Jid("eve@elsewhere.example"), sent.text, sent.type,
                                           sent.delayed, sent.stamp))
        << sent.content;
  }
}

}  // namespace
}  // namespace session
