/*
 * Covers the login decisions, from the cookie check through the choice of a mechanism to the
 * elements it sends, and then a whole login on a real thread against a scripted peer. The XmppAuth
 * tests need no network, since StartPreXmppAuth finishes within the call.
 */
#include "xmpp/protocol/xmpp_auth.h"

#include <gmock/gmock.h>

#include "support/xmpp_peer/xmpp_peer.h"
#include "xmpp/protocol/sasl_mechanisms.h"
#include "xmpp/protocol/xmpp_thread.h"
#include "xmpp/xml/base64.h"
#include "xmpp/xml/xmpp_constants.h"

namespace xmpp {
namespace {

using records::Jid;
using testing::HasSubstr;

TEST(XmppAuth, FinishesAtOnceAndNeedsACookie) {
  for (const std::string cookie : {"", "c00k1e"}) {
    XmppAuth auth({.Host = "game.example"});
    int done = 0;
    auth.AuthDone.Subscribe([&] { ++done; }).Detach();
    auth.StartPreXmppAuth(Jid("ann@game.example"), {}, "pw", cookie);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(auth.IsAuthDone());
    EXPECT_EQ(auth.HadError(), cookie.empty());
    EXPECT_EQ(auth.IsAuthorized(), !cookie.empty());
    // Even the failure for want of a cookie leaves the error code at 0, so HadError is what tells
    // the two outcomes apart.
    EXPECT_EQ(auth.GetError(), 0);
    EXPECT_EQ(auth.GetAuthCookie(), cookie);
    EXPECT_FALSE(auth.GetCaptchaChallenge().captcha_needed());
  }
}

TEST(XmppAuth, ChoosesTheTokenThenTheCookieThenPlain) {
  using List = std::vector<std::string>;
  const struct {
    std::string domain;
    List offered;
    std::string chosen;
  } cases[] = {
      {"game.example", {"PLAIN", "X-GOOGLE-TOKEN"}, "X-GOOGLE-TOKEN"},
      {"game.example", {"PLAIN", "X-GOOGLE-COOKIE"}, "X-GOOGLE-COOKIE"},
      {"game.example", {"DIGEST-MD5", "PLAIN"}, "PLAIN"},
      {std::string(XmppAuth::kPlainRefusedDomain), {"PLAIN"}, ""},
      {"game.example", {}, ""},
  };
  // The server's order carries no weight: the token wins although PLAIN is offered first. An empty
  // result means that nothing offered is acceptable.
  for (const auto& [domain, offered, chosen] : cases) {
    XmppAuth auth({});
    auth.StartPreXmppAuth(Jid("ann", domain, ""), {}, "pw", "c");
    EXPECT_EQ(auth.ChooseBestSaslMecjanism(offered, /*encrypted=*/false), chosen) << domain;
    EXPECT_EQ(auth.ChooseBestSaslMecjanism(offered, /*encrypted=*/true), chosen) << domain;
  }
}

TEST(XmppAuth, MakesTheMechanismsItKnows) {
  XmppAuth auth({.Resource = "Tazu", .Platform = "android", .Version = "1.36", .DeviceId = "d"});
  auth.StartPreXmppAuth(Jid("ann@game.example/Tazu"), {}, "pw", "c00k1e");
  // This name can be chosen above, yet no mechanism is made for it, so callers must expect null
  // here as for an unknown name.
  EXPECT_EQ(auth.CreateSaslMechanism("X-GOOGLE-COOKIE"), nullptr);
  EXPECT_EQ(auth.CreateSaslMechanism("OTHER"), nullptr);
  EXPECT_EQ(auth.CreateSaslMechanism("PLAIN")->GetMechanismName(), "PLAIN");
  EXPECT_THAT(auth.CreateSaslMechanism("PLAIN")->StartSaslAuth()->Str(), HasSubstr(">android<"));
  EXPECT_EQ(auth.CreateSaslMechanism("REGISTER")->GetMechanismName(), "REGISTER");

  const auto token = auth.CreateSaslMechanism("X-GOOGLE-TOKEN");
  const std::optional<XmlElement> element = token->StartSaslAuth();
  EXPECT_EQ(element->Name(), QN_SASL_AUTH);
  EXPECT_EQ(element->Attr(QN_MECHANISM), "X-GOOGLE-TOKEN");
  // The expected length is given because the text contains zero bytes, at which a plain literal
  // would be cut: 1 + 21 for the address + 1 + 6 for the cookie = 29.
  EXPECT_EQ(Base64::decode(element->BodyText()),
            std::string("\0ann@game.example/Tazu\0c00k1e", 29));
  // The token is sent whole in the first element, so any challenge is answered with an abort.
  EXPECT_EQ(token->HandleSaslChallenge(*element)->Name(), QN_SASL_ABORT);
}

TEST(XmppThread, LogsInAndOutOnItsOwnThreadAndStopsBeforeItsPumpGoes) {
  support::XmppPeer peer;
  XmppClientSettings settings{.User = "ann", .Host = "game.example", .Resource = "Tazu"};
  settings.Server.emplace(*IpAddress::Parse("127.0.0.1"), peer.port());
  // The first round disconnects explicitly; the second leaves it to the thread's destructor. Both
  // use one peer, whose Accept drops the previous connection.
  for (const bool disconnect : {true, false}) {
    {
      XmppThread thread;
      thread.Start();
      thread.Login(settings, /*register_account=*/false);
      // Blocks this test's thread until the client connects from its own, so Login must have been
      // called first.
      EXPECT_THAT(peer.LogIn("ann@game.example/Tazu"), HasSubstr("vonskauth"));
      if (disconnect) thread.Disconnect();
    }
    // Gone either way, once the thread is.
    EXPECT_EQ(peer.ReadToEnd(), "");
  }
}

}  // namespace
}  // namespace xmpp
