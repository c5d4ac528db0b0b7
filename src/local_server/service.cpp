/*
 * Routes each stanza of a logged-in client: requests go to the function registered for their
 * namespace, the first plain presence draws the player's state, and messages pass between players.
 * ClientStream asks LoginTypeOf, then LogIn, and only then hands stanzas to Handle. Database work
 * goes through Transact, which turns exceptions into an error text and releases or drops the
 * pushes queued in the lobby.
 */
#include "local_server/service.h"

#include "base/log.h"
#include "base/text.h"
#include "local_server/features/alerts.h"
#include "local_server/features/challenges.h"
#include "local_server/features/content.h"
#include "local_server/features/friends.h"
#include "local_server/features/goals.h"
#include "local_server/features/levels.h"
#include "local_server/features/lives.h"
#include "local_server/features/newcomers.h"
#include "local_server/features/progress.h"
#include "local_server/features/store.h"
#include "xmpp/xml/stanza_error.h"
#include "xmpp/xml/xmpp_constants.h"

namespace local_server {
namespace {

using xmpp::XmlElement;

constexpr const char* kServerError = "The server could not do that";

}  // namespace

Service::Service(Game& game) : game_(game), tables_(game.domain) {
  for (const Routes routes :
       {AlertRoutes(), ChallengeRoutes(), ContentRoutes(), FriendRoutes(), GoalRoutes(),
        LevelRoutes(), LivesRoutes(), NewcomerRoutes(), ProgressRoutes(), StoreRoutes()}) {
    // The keys are views into the features' route tables, which must therefore outlive the
    // service. With emplace, the first route of a namespace wins and a later duplicate is dropped.
    for (const Route& route : routes) routes_.emplace(route.ns, route);
  }
  // Goes to the database directly, not through Transact, so that a failure leaves the constructor
  // as an exception instead of being logged and swallowed.
  game_.db.Transact([&] { AddSamples(game_); });
}

std::optional<records::LoginType> Service::LoginTypeOf(std::string_view host) const {
  using enum records::LoginType;
  for (const records::LoginType type : {GUEST, GOOGLE, FACEBOOK}) {
    if (!base::EqualsIgnoreCase(host, DomainOf(game_, type))) continue;
    // With social guests, the guest host yields FACEBOOK in place of GUEST, and the type goes into
    // the credentials that SignIn gets.
    return type == GUEST && game_.guests_are_social ? FACEBOOK : type;
  }
  return std::nullopt;
}

Service::Login Service::LogIn(Client& client, const Credentials& credentials,
                              const std::string& resource) {
  Account account;
  const auto error = Transact([&] { account = SignIn(game_, credentials); });
  // The two outcomes are told apart by the text alone, so no Refusal may use the words of
  // kServerError.
  if (error) return *error == kServerError ? Login::kFailed : Login::kRefused;
  // Account and address are set before Enter, so the lobby never takes in a client without them.
  // The domain follows the account's type and need not be the host the client connected to.
  client.account = account.id;
  client.jid = records::Jid(account.node, DomainOf(game_, account.type), resource);
  game_.lobby.Enter(client);
  return Login::kGranted;
}

void Service::LogOut(Client& client) {
  // ClientStream calls this for every connection that closes, even one that never logged in, hence
  // the check on Leave. Friends are told only of a player who had announced presence.
  if (!game_.lobby.Leave(client) || !client.available) return;
  Transact([&] { TellFriendsOf(game_, LoadAccount(game_, client.account)); });
}

void Service::Handle(Client& client, const XmlElement& stanza) {
  // No timer is needed for this: every client pings twice a minute.
  Transact([&] { ExpireChallenges(game_); });
  if (stanza.Name() == xmpp::QN_IQ) {
    HandleIq(client, stanza);
  } else if (stanza.Name() == xmpp::QN_PRESENCE) {
    HandlePresence(client, stanza);
  } else if (stanza.Name() == xmpp::QN_MESSAGE) {
    HandleMessage(client, stanza);
  }
}

void Service::SetMaintenance(bool in_maintenance) {
  in_maintenance_ = in_maintenance;
  // This ends the present sessions; newcomers are closed by ClientStream at their first bytes
  // while the flag is set. Clearing the flag needs no further step.
  if (in_maintenance) game_.lobby.DismissAll("system-shutdown", "The server is in maintenance");
}

std::optional<std::string> Service::Transact(const std::function<void()>& work) {
  std::optional<std::string> error;
  try {
    game_.db.Transact(work);
    // Reached only when the transaction has gone through, so no client hears of a change that was
    // rolled back.
    game_.lobby.Deliver();
  } catch (const Refusal& refusal) {
    error = refusal.what();
  } catch (const DatabaseError& failure) {
    base::LogError("The local server's database failed: {}", failure.what());
    error = kServerError;
  } catch (...) {
    base::LogCurrentException("A request to the local server");
    error = kServerError;
  }
  // After an exception this drops the pushes that `work` had queued; otherwise they would leave
  // with the next successful transaction.
  game_.lobby.Discard();
  return error;
}

void Service::HandleIq(Client& client, const XmlElement& iq) {
  // Tables come first because their requests carry a node in `to`, which is refused below.
  if (tables_.Handle(client, iq)) return;
  const std::string& type = iq.Attr(xmpp::QN_TYPE);
  if (type != xmpp::STR_GET && type != xmpp::STR_SET) return;
  // Null when the request has no child; it is dereferenced only once a route has matched its
  // namespace.
  const XmlElement* const query = iq.FirstElement();
  const std::string_view ns = iq.FirstElementName().Namespace();

  XmlElement reply(xmpp::QN_IQ);
  XmlElement& answer = reply.AddChild({ns, "query"});
  const auto error = Transact([&] {
    // Requests are never passed on, so no player can speak to another as the server.
    if (!records::Jid(iq.Attr(xmpp::QN_TO)).Node().empty()) throw Refusal("Unknown recipient");
    const auto route = routes_.find(ns);
    if (route == routes_.end()) throw Refusal("Unknown request");
    route->second.answer({game_, game_.db, LoadAccount(game_, client.account), *query, answer});
  });

  // Joins the query rather than replacing it, so children echoed before a refusal still reach the
  // client.
  if (error) reply.AddChild({ns, "error"}, *error);
  reply.AddAttr(xmpp::QN_TYPE, error ? xmpp::STR_ERROR : xmpp::STR_RESULT);
  reply.AddAttr(xmpp::QN_ID, iq.Attr(xmpp::QN_ID));
  if (iq.HasAttr(xmpp::QN_TO)) reply.AddAttr(xmpp::QN_FROM, iq.Attr(xmpp::QN_TO));
  client.Send(reply);
}

// Nothing but these pushes gives an online player gems, hints and progress.
void Service::HandlePresence(Client& client, const XmlElement& presence) {
  // Only the first undirected presence without a type counts; repeats, directed ones and typed
  // ones change nothing.
  if (client.available || presence.HasAttr(xmpp::QN_TYPE) || presence.HasAttr(xmpp::QN_TO)) return;
  client.available = true;
  Transact([&] {
    const Account player = LoadAccount(game_, client.account);
    PushPurse(game_, player.id);
    PushProgress(game_, player.id);
    PushContacts(game_, player);
    TellFriendsOf(game_, player);
    OfferMigration(game_, player);
  });
}

void Service::HandleMessage(Client& client, const XmlElement& message) {
  // Errors are not bounced, or two sides could answer each other's errors without end.
  if (message.Attr(xmpp::QN_TYPE) == xmpp::STR_ERROR) return;
  const records::Jid to(message.Attr(xmpp::QN_TO));
  for (const AccountId player : game_.lobby.Online()) {
    Client& recipient = *game_.lobby.Find(player);
    if (!recipient.jid.BareEquals(to)) continue;
    XmlElement forwarded = message;
    // Overwrites whatever sender the client wrote, so that a player cannot speak under another's
    // address.
    forwarded.SetAttr(xmpp::QN_FROM, client.jid.Str());
    return recipient.Send(forwarded);
  }
  XmlElement bounce = xmpp::MakeStanzaError(message, xmpp::XSE_RECIPIENT_UNAVAILABLE, "");
  bounce.SetAttr(xmpp::QN_FROM, to.Str());
  client.Send(bounce);
}

}  // namespace local_server
