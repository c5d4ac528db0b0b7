// What the server sends without being asked: friend pages, notices, posts and messages.
#include "session/session_test.h"

#include "base/received_text.h"
#include "base/text.h"

namespace session {
namespace {

using namespace records;

using Pushes = OpenSessionTest;

// One set with three friends must raise FriendsList once, not once for each friend, and `<end/>`
// is what turns the second value of the event to true.
TEST_F(Pushes, AFriendPageIsOneEventAndOneAcknowledgement) {
  Heard pages(jabber.FriendsList);
  Push("vonsk:game:contacts",
       "<friend><name>Bob</name><fb_id>b</fb_id><jabber_id>b@x</jabber_id><vcard>h</"
       "vcard><gender>M</gender><money>5000000000</money><status>online</status></"
       "friend><friend><money>x</money></friend><friend/><end/>",
       "set");
  // Push has already read the acknowledgement, so silence here rules out a second one.
  EXPECT_TRUE(peer.StaysSilent());
  ASSERT_EQ(pages.Count(), 1);
  const auto [page, last] = pages.Next();
  EXPECT_TRUE(last);
  // The friend whose money is no number and the friend with nothing in it still take a place in
  // the page.
  ASSERT_EQ(page.size(), 3);
  // The sum of 5000000000 does not fit in 32 bits, so the comparison also fails if money is
  // narrowed on the way.
  const FriendInfo& bob = page[0];
  EXPECT_THAT(std::tie(bob.name_, bob.fbId_, bob.jabberId_, bob.vcardhash_, bob.Status, bob.Gender,
                       bob.Money),
              FieldsAre("Bob", "b", "b@x", "h", "online", Gender::Male, 5000000000));

  // An empty page without `<end/>` is still reported, but not as the last.
  Push("vonsk:game:contacts", "");
  EXPECT_FALSE(std::get<bool>(pages.Next()));
}

// A friend's name is kept as far as a screen could show it, and steers no text around it.
TEST_F(Pushes, AFriendsNameIsKeptOnlyAsFarAsItCanBeShown) {
  // The first name ends in a closing isolate mark and a right-to-left override, and both must go,
  // which leaves "Ann". The second is cut from 50,000 bytes to 256.
  Heard pages(jabber.FriendsList);
  Push("vonsk:game:contacts",
       "<friend><name>Ann\u2069\u202E</name></friend><friend><name>" + std::string(50'000, 'y') +
           "</name></friend><end/>",
       "set");
  const auto [page, last] = pages.Next();
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0].name_, "Ann");
  EXPECT_EQ(page[1].name_.size(), 256u);
}

// Only the get is answered, with an error. The two notices and the post arrive as sets and are
// taken without a reply, which the silence at the end confirms for all three together.
TEST_F(Pushes, AdminMessagesAndPostsGetNoAnswer) {
  using Notice = AdminMsgData;
  Heard notices(jabber.IncomingServerNotification);
  Heard posts(jabber.SendFacebookPost);
  const auto send = [&](const std::string& type, const std::string& content) {
    peer.Write("<iq type='" + type + "' id='1'><query xmlns='vonsk:game:adminmessage'>" + content +
               "</query></iq>");
  };
  // Had this get raised a notice as well, the first Next() below would return it and the
  // comparison would fail.
  send("get", "<message>Not a notice</message>");
  EXPECT_THAT(peer.ReadStanza(), testing::HasSubstr("feature-not-implemented"));

  send("set",
       "<message>m</message><heading>h</heading><message_type>url</message_type><url_type>INGAME</"
       "url_type><url>u</url><block_game>True</block_game><friend_jabber_id>f</friend_jabber_id>");
  EXPECT_THAT(notices.Next(), FieldsAre("m", "h", "f", Notice::MessageType::URL, "u",
                                        Notice::OpenUrlType::INGAME, true));
  // Shows the fallbacks: an empty heading counts as none, a missing message is empty, an unknown
  // type becomes DEFAULT, and a block_game of "1" is not taken for true.
  send("set", "<heading/><message_type>shout</message_type><block_game>1</block_game>");
  EXPECT_THAT(notices.Next(), FieldsAre("", std::nullopt, "", Notice::MessageType::DEFAULT, "",
                                        Notice::OpenUrlType::NONE, false));

  peer.Write("<iq type='set' id='2'><query xmlns='game:iq:fbpost'><post>p</post></query></iq>");
  EXPECT_EQ(posts.Next(), "p");
  EXPECT_TRUE(peer.StaysSilent());
}

// Next() hands out raises in the order they came, so a report of any of the first four messages
// would be compared with the first case and fail there.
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

  // A delay without a stamp marks a plain chat message as not delayed, yet marks a bot's, a
  // group's and an untyped one as delayed with an empty stamp. An error's text is built from its
  // code and its words, with the body last: code 4, text "t" and body "b" give "error:4:t:b",
  // while a bare `<error/>` gives "error:error" with the body directly behind it.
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

// What another player or the server sends for a screen is kept only as far as the screen shows
// it, and a sentence that the server built around a long name keeps its own words.
TEST_F(Pushes, TextsForScreensAreKeptToWhatTheyShow) {
  using base::CharacterCount;
  Heard messages(jabber.MessageRecieved);
  Heard notices(jabber.IncomingServerNotification);
  Heard alerts(jabber.OnAlertReceived);
  // Each letter is one byte, so 8,000,000 of them stay below 8 MiB, which is 8,388,608 bytes, and
  // leave room for the markup.
  const std::string huge(8'000'000, 'A');
  peer.Write("<message from='eve@elsewhere.example' type='chat'><body>" + huge +
             "</body></message>");
  const std::string line = messages.Next().text;
  EXPECT_EQ(CharacterCount(line), base::kLongestChatLine);
  // The ellipsis is counted within the limit, since the line has exactly the longest length with
  // it.
  EXPECT_TRUE(line.ends_with("A…"));
  // Two long texts in one stanza, which passes no more than 8 MiB.
  const std::string long_text(3'000'000, 'A');
  // The error text is joined from both parts, and the limit holds for the joined line rather than
  // for each part.
  peer.Write("<message type='error'><body>" + long_text + "</body><error code='4'>" + long_text +
             "</error></message>");
  EXPECT_EQ(CharacterCount(messages.Next().text), base::kLongestChatLine);

  peer.Write("<iq type='set' id='1'><query xmlns='vonsk:game:adminmessage'><heading>" + long_text +
             "</heading><message>" + long_text + "</message></query></iq>");
  const AdminMsgData notice = notices.Next();
  EXPECT_EQ(CharacterCount(notice.Message), base::kLongestMessage);
  // A missing heading would count as 0 characters and fail the comparison instead of throwing.
  EXPECT_EQ(CharacterCount(notice.Heading.value_or("")), base::kLongestHeading);

  // Both names are a million characters long, 200,000 times "word " here, but only this one has
  // spaces at which a cut could fall.
  std::string words;
  for (int i = 0; i < 200'000; ++i) words += "word ";
  for (const std::string& name : {std::string(1'000'000, 'b'), words}) {
    Push("tazu:iq:receivedalert", "<alert_type>GiveLife</alert_type><message>\u2068" + name +
                                      "\u2069 asks you for a life.</message>");
    // The cut falls inside the isolated name, so the closing mark U+2069 and the words behind it
    // survive. The length is only bounded from above, as a cut name may leave the sentence shorter
    // than the limit.
    const std::string said = alerts.Next()->Message;
    EXPECT_TRUE(said.ends_with("…\u2069 asks you for a life.")) << said.substr(0, 100);
    EXPECT_LE(CharacterCount(said), base::kLongestAlert);
  }
}

}  // namespace
}  // namespace session
