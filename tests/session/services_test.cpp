// What the session itself sends: tokens, chat, cards and the two side requests.
#include "session/session_test.h"
#include "session/tasks/presence_out_task.h"
#include "session/vcard_manager.h"

namespace session {
namespace {

using namespace std::chrono_literals;

using Services = OpenSessionTest;

TEST_F(Services, AnEmptyTokenIsSentButAnAbsentOneIsNot) {
  // The first stanza read below is the empty token's, numbered 0, so the absent token neither sent
  // anything nor used up a number.
  jabber.SetPushToken(std::nullopt);
  jabber.ForceSetPushToken("");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<iq type="set" id="SetDeviceTokenTask0"><query xmlns="jabber:iq:devicetoken">)"
            R"(<token/><platform>android_gcm</platform></query></iq>)");
  // The text is escaped on its way out, so a "<" typed by a player cannot open an element.
  jabber.SendMessage(records::Jid("bob@game.example"), "a < b");
  EXPECT_EQ(peer.ReadStanza(),
            R"(<message to="bob@game.example" type="chat"><body>a &lt; b</body></message>)");
}

TEST_F(Services, TheOwnCardIsUploadedWithItsPicture) {
  Heard uploaded(jabber.VCardSet);
  // The folder name has a dot as well, so the picture type must come from the last one: "png", not
  // "b/me.png". The three bytes "PNG" are UE5H in base64.
  jabber.SetVCard({.m_imagePath = "a.b/me.png",
                   .m_nick = "Ann",
                   .m_id = "ann",
                   .image = records::MakeImageBytes("PNG")});
  const std::string request = peer.ReadStanza();
  EXPECT_EQ(request,
            R"(<iq type="set" to="svc.game.example" id="vcard0"><query xmlns="vonsk:game:vcards">)"
            R"(<id>ann</id><vcard xmlns="vonsk:game:vcards"><PHOTO xmlns="vonsk:game:vcards">)"
            R"(<TYPE>png</TYPE><BINVAL>UE5H</BINVAL></PHOTO><NICKNAME>Ann</NICKNAME></vcard>)"
            R"(</query></iq>)");
  // An empty result is enough. The nickname in the event is the one that was handed to SetVCard,
  // as the reply holds no card.
  peer.Reply(request);
  EXPECT_EQ(uploaded.Next().m_nick, "Ann");
}

TEST_F(Services, EveryCardFetchEndsAndOnlyAGuestsCarriesAPicture) {
  Heard cards(jabber.VCardUpdated);
  Heard failed(jabber.VCardError);
  // Starts a fetch and returns the request, whose id the peer needs for its reply.
  const auto fetch = [&] {
    jabber.GetVCard("bob", "file", "hash", "domain");
    return peer.ReadStanza();
  };
  const auto card = [](const std::string& id, const std::string& picture) {
    return "<query xmlns='vonsk:game:vcards'><id>" + id + "</id><url>u</url><vcard>" + picture +
           "</vcard></query>";
  };
  const std::string guest = "bob@guest.game.example";
  const std::string request = fetch();
  // Only the user id is sent. The file name and hash stay with the client and are put back into
  // the card when the reply arrives.
  EXPECT_EQ(request,
            R"(<iq type="get" to="svc.game.example" id="vcard0"><query xmlns="vonsk:game:vcards">)"
            R"(<id>bob</id></query></iq>)");
  peer.Reply(request, card(guest, "UE5H"));
  // The card goes by the full address in the reply, not by the "bob" that was asked for.
  EXPECT_THAT(cards.Next(), FieldsAre(guest, "hash", "file", Pointee(std::string("PNG")), "u"));
  // A picture that is not base64 does not fail the fetch. The card still arrives, without an image
  // and with an empty file name, so nothing points to a picture that was never decoded.
  peer.Reply(fetch(), card(guest, "?!"));
  EXPECT_THAT(cards.Next(), FieldsAre(guest, "hash", "", nullptr, "u"));
  // The picture is the same valid one, but the address is not in the guest domain, so the image is
  // left out.
  peer.Reply(fetch(), card("bob@game.example", "UE5H"));
  EXPECT_EQ(cards.Next().image, nullptr);

  // One fetch gets a reply without a card, and the next is still waiting when the connection
  // closes. Each must end in its own error, or the caller would wait for ever.
  peer.Reply(fetch());
  fetch();
  peer.Close();
  for (int i = 0; i < 2; ++i)
    EXPECT_THAT(failed.Next(), FieldsAre("bob", "hash", "file", nullptr, ""));
}

TEST_F(SessionTest, ATokenOrCardThatTimesOutLeavesTheConnectionUp) {
  Heard failed(jabber.VCardError);
  peer.Reply(Open());
  peer.ReadStanzaWith("ping2");
  jabber.SetPushToken("token");
  jabber.GetVCard("bob", "", "", "");
  // Neither request is answered. Only the card has a failure to report, and it does so once; the
  // session stays open through both.
  Pass(50s);
  EXPECT_EQ(failed.Count(), 1);
  EXPECT_EQ(jabber.GetJabberState(), xmpp::XmppState::STATE_OPEN);
}

TEST_F(Services, PromotionsComeFromTheDomainAndReadyMadeMessagesFromTheGameService) {
  Heard games(jabber.OnPromotionalGamesSuccess);
  jabber.GetPromotionalGames("android");
  std::string request = peer.ReadStanza();
  EXPECT_EQ(request,
            R"(<iq type="get" to="game.example" id="GamePromotionsTask0">)"
            R"(<query xmlns="game:iq:promotions"><platform>android</platform></query></iq>)");
  peer.Reply(request,
             "<query xmlns='game:iq:promotions'><app><name>n</name><applink/></app></query>");
  // An element that is empty and one that is left out stay distinct: one field holds an empty text
  // and another holds no value.
  EXPECT_THAT(games.Next(), ElementsAre(FieldsAre("n", std::nullopt, "")));

  Heard messages(jabber.OnGetPdmsListSuccess);
  Heard failed(jabber.OnGetPdmsListError);
  jabber.GetPdmsList();
  request = peer.ReadStanza();
  EXPECT_EQ(request, R"(<iq type="get" to="svc.game.example" id="GetPdmsTask0">)"
                     R"(<query xmlns="game:iq:pdm"/></iq>)");
  peer.Reply(request, "<query xmlns='game:iq:pdm'><pdm>Hi</pdm><pdm>Bye</pdm></query>");
  EXPECT_THAT(messages.Next(), ElementsAre("Hi", "Bye"));
  jabber.GetPdmsList();
  // The server's own words, "No", are not passed on; listeners get a fixed text.
  peer.Reply(peer.ReadStanza(), "<error xmlns='game:iq:pdm'>No</error>", "error");
  EXPECT_EQ(failed.Next(), "Error in retrieving Pdms..!!");
}

TEST(Presence, SaysOnlyThatAnUnavailablePlayerIsUnavailable) {
  // Available is not set here, so the state and the text are dropped and the presence has no
  // children. Once it is set, the same status yields "dnd".
  records::Status status{.show = records::Status::Show::SHOW_DND, .status = "Puzzling"};
  EXPECT_EQ(PresenceOutTask::TranslateStatus(status).FirstChild(), nullptr);
  status.Available = true;
  EXPECT_EQ(PresenceOutTask::TranslateStatus(status).ChildText("show"), "dnd");
}

TEST(VCardManager, HandsOutOneFetchAtATimeUrgentOnesFirst) {
  std::string fetched;
  // The manager is used through static calls, so its queue outlives a single caller and the test
  // has to empty it again. A is queued twice but will be fetched once.
  for (const char* user : {"A", "B", "A"}) VCardManager::GetVCard(user, "", "", false);
  const auto fetching = VCardManager::OnGetVCard.Subscribe(
      [&](const records::VCardGetData& request) { fetched += request.UserId; });
  VCardManager::GetNextVCard();
  // C is urgent, but A is still being fetched, so nothing new starts yet.
  VCardManager::GetVCard("C", "", "", true);
  EXPECT_EQ(fetched, "A");

  // Each ending starts the next fetch. A's success lets C go ahead of B, which had been waiting
  // longer, and C's failure moves on to B just as a success would. After B the queue is empty,
  // which gives "ACB" and an idle manager.
  VCardManager::OnVcardRetrieved("A");
  VCardManager::OnVcardRetrieveError("C");
  VCardManager::OnVcardRetrieved("B");
  EXPECT_EQ(fetched, "ACB");
  EXPECT_FALSE(VCardManager::IsGettingVCard());
}

}  // namespace
}  // namespace session
