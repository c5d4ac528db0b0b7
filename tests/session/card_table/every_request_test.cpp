// What must hold of every card-table request, whatever comes back: one outcome or, where the
// request is meant to tell nothing, none; never a crash.
#include <fmt/core.h>

#include <deque>
#include <map>

#include "base/text.h"
#include "session/card_table/table_test.h"
#include "support/every_request/every_request.h"

namespace session {
namespace {

using namespace std::chrono_literals;
using support::CardTableRequest;
using support::Outcome;

// What a request tells of a reply that is a result without a query, and of no reply at all.
enum class Tells { kNothing, kSuccess, kError };

struct Contract {
  Tells without_query = Tells::kNothing;
  Tells unanswered = Tells::kError;
  // The gift-store version tells nothing of an empty one.
  bool needs_content = false;
};

using enum Tells;

const std::map<std::string, Contract> kContracts = {
    {"tazu:iq:playerinfo", {}},
    {"zarbo:iq:invitefriend", {}},
    {"zarbo:iq:createtable", {}},
    {"zarbo:iq:jointable", {}},
    {"zarbo:iq:jointournament", {.unanswered = kNothing}},
    {"zarbo:iq:leavetable", {.unanswered = kNothing}},
    {"zarbo:iq:standup", {.unanswered = kNothing}},
    {"zarbo:iq:invitereply", {.unanswered = kNothing}},
    {"zarbo:iq:chooseindex", {.unanswered = kNothing}},
    {"zarbo:iq:see", {.unanswered = kNothing}},
    {"zarbo:iq:invitations", {.without_query = kSuccess}},
    {"zarbo:iq:levels", {}},
    {"game:iq:tipdealer", {}},
    {"game:iq:changedealer", {}},
    {"game:iq:chatactions", {.unanswered = kNothing}},
    {"game:iq:dealershash", {.without_query = kError}},
    {"game:iq:dealersitems", {.without_query = kError}},
    {"game:iq:playertableinfo", {}},
    {"game:iq:themehash", {.without_query = kError}},
    {"game:iq:themeitems", {.without_query = kError}},
    {"game:iq:purchasetheme", {.without_query = kSuccess}},
    {"game:iq:giftshash", {.needs_content = true}},
    {"game:iq:giftitems", {}},
    {"game:iq:giftbuy", {.unanswered = kNothing}},
    {"zarbo:iq:variationname", {}},
    {"game:iq:activetable", {}},
    {"game:iq:joinactivetable", {.without_query = kSuccess}},
};

std::string Declared(const std::string& text, const CardTableRequest& request) {
  return base::ReplaceAll(text, "~", " xmlns=\"" + request.ns + '"');
}

// Every number or list entry that any card-table reply reads, each holding `junk`.
std::string JunkQuery(const std::string& junk) {
  std::string values;
  for (const auto& name :
       base::Split("index level count rowcount tips time bootvalue money maxplayers cost hash "
                   "themehash table tableid player join url url2 live_url name",
                   ' ')) {
    values += fmt::format("<{0}>{1}</{0}>", name, junk);
  }
  std::string entries = values;
  for (const auto& path :
       base::Split("levels dealeritem category/themeitem category/giftitem invitation achievement "
                   "variation",
                   ' ')) {
    std::string closing;
    for (const auto& name : base::Split(path, '/')) {
      entries += fmt::format("<{} ctype='{}'>", name, junk) + values;
      closing = "</" + name + '>' + closing;
    }
    entries += closing;
  }
  return "<query~>" + entries + "</query>";
}

class EveryCardTableRequest : public TableTest {
 protected:
  using Expect = std::function<Tells(const CardTableRequest&, const Contract&)>;

  // Sends them all at once, so that each has to pick its own reply from among the others.
  void SendAll() {
    for (const CardTableRequest& request : requests) {
      watching.push_back(request.Watch(jabber, outcomes.emplace_back().Recorder()));
      request.Send(jabber);
      sent.push_back(peer.ReadStanzaWith(fmt::format("\"{}\"", request.ns)));
    }
  }

  // Each reply comes twice from its addressee, and then the connection drops: neither may add
  // an outcome.
  void ReplyToAll(const std::string& content, std::string_view type, const Expect& expect) {
    SendAll();
    for (std::size_t i = requests.size(); i-- > 0;) {
      const std::string to = support::XmppPeer::AttrOf(sent[i], "to");
      const std::string id = support::XmppPeer::AttrOf(sent[i], "id");
      for (int copy = 0; copy < 2; ++copy) {
        peer.Write(fmt::format("<iq type='{}' from='{}' id='{}'>{}</iq>", type, to, id,
                               Declared(content, requests[i])));
      }
    }
    Settle();
    peer.Close();
    logged_out.Next();
    ExpectEach(expect);
  }

  // A request that the close cut off hears of it a step later, so outcomes are waited for.
  void ExpectEach(const Expect& expect) {
    for (std::size_t i = 0; i < requests.size(); ++i) {
      SCOPED_TRACE(requests[i].ns);
      const Tells told = expect(requests[i], kContracts.at(requests[i].ns));
      if (told != kNothing) {
        EXPECT_EQ(outcomes[i].Next().error.has_value(), told == kError);
      }
    }
    Settle();
    for (std::size_t i = 0; i < requests.size(); ++i) {
      const Tells told = expect(requests[i], kContracts.at(requests[i].ns));
      EXPECT_EQ(outcomes[i].Count(), told == kNothing ? 0 : 1) << requests[i].ns;
    }
  }

  static Expect Always(Tells told) {
    return [told](const CardTableRequest& request, const Contract&) {
      return request.answered ? told : kNothing;
    };
  }

  static Tells SucceedsWithAQuery(const CardTableRequest& request, const Contract& contract) {
    return request.answered && !contract.needs_content ? kSuccess : kNothing;
  }

  const std::vector<CardTableRequest>& requests = support::EveryCardTableRequest();
  std::vector<std::string> sent;
  std::deque<Heard<Outcome>> outcomes;
  std::vector<base::Subscriptions> watching;
};

TEST_F(EveryCardTableRequest, IsInTheList) {
  ASSERT_EQ(requests.size(), kContracts.size());
  for (const CardTableRequest& request : requests) EXPECT_TRUE(kContracts.contains(request.ns));
}

TEST_F(EveryCardTableRequest, TellsWhatItMustOfAResultWithoutAQuery) {
  ReplyToAll("", "result", [](const CardTableRequest& request, const Contract& contract) {
    return request.answered ? contract.without_query : kNothing;
  });
}

TEST_F(EveryCardTableRequest, SucceedsOnAnEmptyQuery) {
  ReplyToAll("<query~/>", "result", SucceedsWithAQuery);
}

TEST_F(EveryCardTableRequest, FailsOnAnError) {
  ReplyToAll("<query~/><error~>Not at this table</error>", "error", Always(kError));
}

TEST_F(EveryCardTableRequest, FailsOrTellsNothingWhenTheConnectionDrops) {
  SendAll();
  peer.Close();
  logged_out.Next();
  ExpectEach([](const CardTableRequest&, const Contract& contract) { return contract.unanswered; });
}

TEST_F(EveryCardTableRequest, FailsOrTellsNothingAfterItsTimeOutAndTheConnectionCloses) {
  // With the pings answered, only the requests can close the connection.
  peer.Write("<iq type='result' id='ping1'/>");
  peer.ReadStanzaWith("ping2");
  peer.Write("<iq type='result' id='ping2'/>");
  SendAll();
  Pass(35s);
  logged_out.Next();
  ExpectEach([](const CardTableRequest&, const Contract& contract) { return contract.unanswered; });
}

class EveryCardTableRequestGivenJunk : public EveryCardTableRequest,
                                       public testing::WithParamInterface<const char*> {};

TEST_P(EveryCardTableRequestGivenJunk, StillSucceeds) {
  ReplyToAll(JunkQuery(GetParam()), "result", SucceedsWithAQuery);
}

INSTANTIATE_TEST_SUITE_P(, EveryCardTableRequestGivenJunk,
                         testing::Values("", "x", "nan", "1e999", "2147483648",
                                         "-99999999999999999999", "t1@tables.game.example/x"));

}  // namespace
}  // namespace session
