/*
 * Stands in for the card tables, with fixed or echoed answers and no play behind them. Service
 * offers every IQ to Tables::Handle first, which files answers to earlier pushes, claims table
 * requests and leaves the rest to the service. A claimed request is recorded, answered by a
 * scripted reply or by its route's function, and then sent or held. Push sends stanzas the other
 * way and opens the entry under which their answers gather.
 */
#include "local_server/tables.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text.h"
#include "local_server/request.h"
#include "xmpp/xml/xml_builder.h"
#include "xmpp/xml/xmpp_constants.h"
#include "xmpp/xml/xmpp_stanza_parser.h"

namespace local_server {
namespace {

using xmpp::XmlElement;

// Answers keep this many pushes for the tests that look for them.
constexpr std::size_t kPushesRemembered = 256;

// What one request gives its answer.
struct TableAsk {
  // Must be an existing element: Handle checks that the request has a child before it builds this.
  const XmlElement& query;
  XmlElement& answer;
  // Who answers; the addressee unless the answer changes it.
  std::string& from;
  Tables& tables;
  // Refers to the counter in Tables, so that tables named by separate requests get different
  // numbers.
  std::int64_t& next_table;
};

// Copies each of these children that the request holds, with its text.
void Echo(TableAsk& ask, std::initializer_list<std::string_view> names) {
  // Unlike Request::Echo, this adds nothing for a child that the request lacks, so optional
  // settings stay absent in the answer.
  for (const std::string_view name : names) {
    if (ask.query.Child(name)) Put(ask.answer, name, ask.query.ChildText(name));
  }
}

void NewTable(TableAsk& ask) {
  // The address travels as the reply's `from`, since this reference is to the variable that Handle
  // later writes there. Counter value 3 gives node "t3", and the next call "t4".
  ask.from = ask.tables.AddressOf("t" + std::to_string(ask.next_table++));
}

// Leaves the query element empty; the client still gets a result, which serves as a plain
// acknowledgement.
void Nothing(TableAsk&) {}

// Seats are numbered from 1, as a table numbers them; 0 would mean that the player only watches.
constexpr char kCreatorsSeat[] = "1";

void CreateTable(TableAsk& ask) {
  NewTable(ask);
  Echo(ask, {"bootvalue", "money", "maxplayers", "nolimit", "fast"});
  Put(ask.answer, "index", kCreatorsSeat);
}

void JoinTable(TableAsk& ask) {
  const records::Jid table(ask.query.ChildText("tableid"));
  if (!table.Node().empty() && base::EqualsIgnoreCase(table.Domain(), ask.tables.TableDomain())) {
    ask.from = table.BareJid().Str();
  } else {
    NewTable(ask);
  }
}

void JoinTournament(TableAsk& ask) {
  NewTable(ask);
  Echo(ask, {"level"});
}

void Levels(TableAsk& ask) {
  for (const char* stake : {"100", "1000"}) {
    XmlElement& level = Put(ask.answer, "levels");
    Put(level, "level", stake);
    Put(level, "maxblinds", "4");
    // Appending digits multiplies the stake: "100" gives a maxbet of 10000 and a potlimit of
    // 100000, "1000" gives 100000 and 1000000.
    Put(level, "maxbet", std::string(stake) + "00");
    Put(level, "potlimit", std::string(stake) + "000");
    Put(level, "usercanjoin", "true");
  }
}

void ActiveTable(TableAsk& ask) { Put(ask.answer, "table"); }

void DealersHash(TableAsk& ask) { Put(ask.answer, "hash", "dealers-1"); }

void DealersItems(TableAsk& ask) {
  Put(ask.answer, "rowcount", "3");
  XmlElement& dealer = Put(ask.answer, "dealeritem");
  Put(dealer, "name", "Ana");
  Put(dealer, "cost", "0");
  Put(dealer, "index", "1");
  Put(dealer, "tips", "0");
}

void ThemeHash(TableAsk& ask) { Put(ask.answer, "themehash", "themes-1"); }

using Fields = std::initializer_list<std::pair<std::string_view, std::string_view>>;

// A store of one category that holds one item.
void Store(TableAsk& ask, std::string_view category_name, std::string_view item, Fields fields) {
  XmlElement& category = Put(ask.answer, "category");
  // The attribute has no namespace of its own, while the elements made by Put take the parent's.
  category.AddAttr({"", "ctype"}, category_name);
  XmlElement& entry = Put(category, item);
  for (const auto& [name, value] : fields) Put(entry, name, value);
}

void ThemeItems(TableAsk& ask) {
  Put(ask.answer, "count", "3");
  Store(ask, "Classic", "themeitem",
        {{"hash", "green-1"}, {"name", "Green"}, {"cost", "0"}, {"index", "1"}});
}

void GiftsHash(TableAsk& ask) { Put(ask.answer, "giftshash", "gifts-1"); }

void GiftItems(TableAsk& ask) {
  Put(ask.answer, "count", "4");
  Store(ask, "Drinks", "giftitem", {{"name", "Tea"}, {"cost", "10"}, {"index", "0"}});
}

void PlayerInfo(TableAsk& ask) {
  for (const char* name : {"money", "wins", "totalgames", "moneydiff"}) Put(ask.answer, name, "0");
  Put(ask.answer, "unblocked");
}

void ChatActions(TableAsk& ask) { Echo(ask, {"playerid", "block", "unblock"}); }

void ChangeDealer(TableAsk& ask) {
  Echo(ask, {"index"});
  Put(ask.answer, "cost", "0");
}

// A route matches on both namespace and kind of addressee: the same namespace sent to the wrong
// kind gets no answer from its function.
struct TableRoute {
  std::string_view ns;
  // Sent to a table, else to the game service or the host.
  bool to_table;
  void (*answer)(TableAsk&);
};

constexpr std::array kRoutes = {
    TableRoute{"zarbo:iq:leavetable", true, Nothing},
    TableRoute{"zarbo:iq:standup", true, Nothing},
    TableRoute{"zarbo:iq:chooseindex", true, [](TableAsk& ask) { Echo(ask, {"index"}); }},
    TableRoute{"tazu:iq:playerinfo", true, PlayerInfo},
    TableRoute{"game:iq:chatactions", true, ChatActions},
    TableRoute{"zarbo:iq:invitefriend", true, Nothing},
    TableRoute{"zarbo:iq:invitereply", true, Nothing},
    TableRoute{"zarbo:iq:see", true, Nothing},
    TableRoute{"game:iq:tipdealer", true, [](TableAsk& ask) { Echo(ask, {"tip"}); }},
    TableRoute{"game:iq:changedealer", true, ChangeDealer},
    TableRoute{"game:iq:purchasetheme", true, [](TableAsk& ask) { Echo(ask, {"index"}); }},
    TableRoute{"game:iq:joinactivetable", true, [](TableAsk& ask) { Echo(ask, {"choice"}); }},
    TableRoute{"zarbo:iq:createtable", false, CreateTable},
    TableRoute{"zarbo:iq:jointable", false, JoinTable},
    TableRoute{"zarbo:iq:jointournament", false, JoinTournament},
    TableRoute{"zarbo:iq:levels", false, Levels},
    TableRoute{"zarbo:iq:invitations", false, Nothing},
    TableRoute{"zarbo:iq:variationname", false, Nothing},
    TableRoute{"game:iq:activetable", false, ActiveTable},
    TableRoute{"game:iq:dealershash", false, DealersHash},
    TableRoute{"game:iq:dealersitems", false, DealersItems},
    TableRoute{"game:iq:themehash", false, ThemeHash},
    TableRoute{"game:iq:themeitems", false, ThemeItems},
    TableRoute{"game:iq:playertableinfo", false, Nothing},
    TableRoute{"game:iq:giftshash", false, GiftsHash},
    TableRoute{"game:iq:giftitems", false, GiftItems},
    TableRoute{"game:iq:giftbuy", false, Nothing},
};

const TableRoute* RouteOf(std::string_view ns) {
  const auto found = std::ranges::find(kRoutes, ns, &TableRoute::ns);
  // The pointer is into the constant table, so it stays valid for the whole run; null means that
  // the namespace is unknown.
  return found == kRoutes.end() ? nullptr : &*found;
}

// The children of a stanza's text, read as the client's stream would read them.
std::optional<XmlElement> ParseInStream(const std::string& children) {
  // The wrapper gives unprefixed elements the namespace of a client stream and allows several
  // siblings or none. Nothing comes back when the text is malformed.
  return xmpp::ParseXml(std::string("<s xmlns='jabber:client'>") + children + "</s>");
}

}  // namespace

Tables::Tables(const std::string& domain) : table_domain_("tables." + domain) {}

std::string Tables::AddressOf(std::string_view node) const {
  return std::string(node) + '@' + table_domain_;
}

bool Tables::Handle(Client& client, const XmlElement& iq) {
  const std::string& type = iq.Attr(xmpp::QN_TYPE);
  if (type != xmpp::STR_GET && type != xmpp::STR_SET) {
    // The first entry with the id is taken here and in AnswersTo, so if a scripted stanza reuses a
    // remembered id, its answers gather under the older entry.
    const auto push =
        std::ranges::find(answers_, iq.Attr(xmpp::QN_ID), &decltype(answers_)::value_type::first);
    // An answer that matches no remembered push goes back to the service, which ignores any IQ
    // that is neither get nor set.
    if (push == answers_.end()) return false;
    iq.Print(push->second.emplace_back(), xmpp::XMPP_CLIENT_NAMESPACES);
    return true;
  }
  const records::Jid to(iq.Attr(xmpp::QN_TO));
  const bool at_table = !to.Node().empty() && base::EqualsIgnoreCase(to.Domain(), table_domain_);
  const std::string_view ns = iq.FirstElementName().Namespace();
  const TableRoute* const route = RouteOf(ns);
  // At a table every request is claimed, even one of an unknown namespace. Elsewhere only a known
  // non-table route sent to an address without a node is: "zarbo:iq:levels" to the game service is
  // ours, "zarbo:iq:standup" there is not.
  if (!at_table && (!route || route->to_table || !to.Node().empty())) return false;
  iq.Print(requests_.emplace_back(), xmpp::XMPP_CLIENT_NAMESPACES);
  if (requests_.size() > kPushesRemembered) requests_.pop_front();

  XmlElement reply(xmpp::QN_IQ);
  std::string from = iq.Attr(xmpp::QN_TO);
  std::string reply_type(xmpp::STR_RESULT);
  // A script comes before the route and bypasses its function, so a scripted
  // "zarbo:iq:createtable" uses up no table number. It also serves namespaces without a route,
  // provided the request was claimed above.
  if (const auto scripted = scripted_.find(ns); scripted != scripted_.end()) {
    reply_type = scripted->second.type;
    if (!scripted->second.from.empty()) from = scripted->second.from;
    // The content is the entire body, with no query element added around it. Empty content parses
    // to a wrapper without children and so yields a bare reply.
    if (const auto children = ParseInStream(scripted->second.content)) {
      for (const XmlElement* child = children->FirstElement(); child;
           child = child->NextElement()) {
        reply.AddElement(*child);
      }
    }
  } else {
    XmlElement& answer = reply.AddChild({ns, "query"});
    // Fails for an unknown namespace, for a table request of the wrong kind, such as
    // "zarbo:iq:createtable" sent to a table, and for a request without a child.
    if (route && route->to_table == at_table && iq.FirstElement()) {
      TableAsk ask{*iq.FirstElement(), answer, from, *this, next_table_};
      route->answer(ask);
    } else {
      reply_type = xmpp::STR_ERROR;
      reply.AddChild({ns, "error"}, "Unknown request");
    }
  }
  reply.AddAttr(xmpp::QN_TYPE, reply_type);
  reply.AddAttr(xmpp::QN_ID, iq.Attr(xmpp::QN_ID));
  if (!from.empty()) reply.AddAttr(xmpp::QN_FROM, from);
  if (holding_) {
    // Keeps the account and not the client, since the connection may be gone by the time the
    // replies are released.
    held_.push_back({client.account, std::move(reply)});
  } else {
    client.Send(reply);
  }
  return true;
}

std::optional<std::string> Tables::Push(Lobby& lobby, const std::string& player,
                                        const std::string& stanza) {
  auto parsed = ParseInStream(stanza);
  if (!parsed || !parsed->FirstElement()) return std::nullopt;
  // Only the first element is pushed; siblings after it in the text are ignored.
  XmlElement push = *parsed->FirstElement();
  if (!push.HasAttr(xmpp::QN_FROM)) push.SetAttr(xmpp::QN_FROM, AddressOf("t1"));
  if (!push.HasAttr(xmpp::QN_ID)) push.SetAttr(xmpp::QN_ID, "table" + std::to_string(next_push_++));
  std::string id = push.Attr(xmpp::QN_ID);
  // One entry serves all recipients, so the answers of several players gather under the same id.
  // Beyond the limit the oldest push is forgotten, together with its answers.
  answers_.emplace_back(id, std::vector<std::string>());
  if (answers_.size() > kPushesRemembered) answers_.pop_front();
  // Also before the player's presence, since whoever scripts a push means it to arrive.
  for (Client* client : lobby.Connected()) {
    // `player` may be a bare node or an address; the address is compared without its resource, so
    // every connection of that player matches.
    if (!player.empty() && player != client->jid.Node() &&
        !client->jid.BareEquals(records::Jid(player))) {
      continue;
    }
    // The same element is reused, with `to` rewritten before each send.
    push.SetAttr(xmpp::QN_TO, client->jid.Str());
    client->Send(push);
  }
  return id;
}

std::vector<std::string> Tables::AnswersTo(const std::string& push_id) const {
  const auto push = std::ranges::find(answers_, push_id, &decltype(answers_)::value_type::first);
  // An empty list can mean that nobody has answered yet, or that the push is unknown or already
  // forgotten.
  return push == answers_.end() ? std::vector<std::string>() : push->second;
}

bool Tables::SetReply(const std::string& ns, std::optional<TableReply> reply) {
  if (!reply) return scripted_.erase(ns), true;
  // Checked before the assignment, so a malformed reply leaves the earlier script in force.
  if (!ParseInStream(reply->content)) return false;
  scripted_.insert_or_assign(ns, std::move(*reply));
  return true;
}

void Tables::HoldReplies(bool hold, Lobby& lobby) {
  holding_ = hold;
  if (hold) return;
  // The queue is emptied before the first send, and replies leave in the order they were held.
  for (const Held& held : std::exchange(held_, {})) {
    for (Client* client : lobby.Connected()) {
      // Looked up by account at release: a player who has reconnected gets the reply on the new
      // connection, and one who is gone gets none.
      if (client->account == held.to) client->Send(held.reply);
    }
  }
}

}  // namespace local_server
