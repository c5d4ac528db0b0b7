// What must hold of all requests: their exact text on the wire, and one outcome whatever comes
// back.
#include "support/every_request/every_request.h"

#include <fmt/core.h>

#include <deque>
#include <map>

#include "base/text.h"
#include "session/session_test.h"

namespace session {
namespace {

using support::GameRequest;
using support::Outcome;

// The least that a result must hold for the request to succeed.
enum Needs { kNothing, kQuery, kContent };

// What one verb must put on the wire and report. The last two fields have defaults, and as rows
// are filled by position, one that changes the timeout has to spell out the type as well.
struct Contract {
  std::string id_prefix;
  std::string fields;  // "~" stands for the declaration of the request's namespace.
  Needs needs;
  // Reported for a refusal without a text of the server's own and, save for GetPuzzles, for a
  // result that holds less than needs asks.
  std::string default_error;
  std::string type = "set";
  std::string timeout = "Timeout";
};

const std::string kSave = "Error occured while saving puzzle";
const std::string kFavourite = "Error occured while adding puzzle to favourite";
const std::string kSolved = "Error occured while saving info of solved puzzle";
const std::string kUser = "Error occured while updating user information";
const std::string kClaim = "Error occured while claiming achievement";
const std::string kWrong = "something went wrong";
const std::string kTryLater = "Task timeout, try after some time.";

const std::string kGrid =
    "0000000000000000000000001110000100000010000000000,1,3,5,5,3,R,1,0,0,0,0,0,0";
const std::string kSolution = "<solution~>1,33U,;0,;0,;0,;0,;0,#</solution>";
const std::string kPuzzle = "<puzzle_id~>42</puzzle_id>";
const std::string kChallenger = "<challenger_id~>bob</challenger_id>";
const std::string kGiveUp = "<status~>GiveUp</status>";
const std::string kGoal = "<name~>Solve 3 Puzzles</name>";

// Keyed by verb and looked up with at, which throws for an unlisted one: a request added to
// EveryRequest needs a row here. Fields stand in the order they are written in, since the whole
// stanza is compared as one string. In givelife and redeemlife they have no "~" and so carry no
// declaration.
const std::map<std::string, Contract> kContracts = {
    {"savepuzzle",
     {"SavePuzzle", "<world~>1</world><puzzle~>" + kGrid + "</puzzle>" + kSolution, kContent,
      kSave}},
    {"getpuzzles", {"GetPuzzles", "<ptype~>TOPRATED</ptype><world~>2</world>", kContent, kSave}},
    {"geteditorspuzzles",
     {"GetEditorsPuzzles", "<ptype~>EDITORSCHOICE</ptype><puzzlesHash~>0</puzzlesHash>", kNothing,
      "Error occured while getting puzzle"}},
    {"addtofavourite", {"AddToFavourite", kPuzzle, kQuery, kFavourite}},
    {"removefromfavourite", {"RemoveFromFavourite", kPuzzle, kQuery, kFavourite}},
    {"updatelevelplaycount", {"UpdateLevelCount", kPuzzle, kContent, kSolved}},
    {"updatelevelsolvedinfo", {"UpdateLevelSolved", kPuzzle, kContent, kSolved}},
    {"getmylevelscount", {"GetMyLevelsCount", "", kQuery, kWrong, "set", kTryLater}},
    {"createlevelssync",
     {"SyncCreatedLevels",
      "<puzzles~><puzzle~><local_id~>L1</local_id><question~>" + kGrid + "</question>" + kSolution +
          "<world~>1</world></puzzle></puzzles>",
      kContent, kSave}},
    {"getcurrentlevelsethash", {"GetCurrentLevelSetHash", "", kContent, kUser}},
    {"getcurrentlevelset", {"GetCurrentLevelSet", "", kNothing, kUser}},
    {"getnewassetbundles",
     {"GetNewAssetBundles", "", kNothing, "Error occured while retrieving new asset bundles"}},
    {"getcurrentuserinfo", {"GetUserInfo", "<user_id~>bob</user_id>", kQuery, kUser}},
    {"updatecurrentuserinformation",
     {"UpdateCurrentUserInfo", "<record~>1_0_5|1_1_-1</record>", kQuery, kUser}},
    {"leaderboard",
     {"GetLeaderBoard", "", kNothing, "Error occured while creating private table", "get",
      kTryLater}},
    {"getplayerprogresslevelscreen", {"GetLevelScreenPlayersProgress", "", kNothing, kSave}},
    {"invitedfriend",
     {"SendInvitedFriend", "<fb_id~>bob</fb_id><request_id~>9</request_id>", kQuery, kFavourite}},
    {"migrate",
     {"SendMigrationResponse", "<guest_id~>guest</guest_id><response~>False</response>", kQuery,
      kFavourite}},
    {"getchallengedfriends",
     {"GetChallengedFriends", kPuzzle, kNothing,
      "Error occured while fetching already challenged friends", "get"}},
    {"sendchallenge",
     {"SendChallenge", "<user_id~>bob,cy</user_id>" + kPuzzle + "<count~>2</count>", kQuery,
      kFavourite}},
    {"challengeaccepted", {"ChallengeAccepted", kChallenger + kPuzzle, kQuery, kFavourite}},
    {"retrychallenge",
     {"RetryChallenge", kPuzzle + kChallenger, kQuery, "Error occured in retry challenge"}},
    {"challengeover",
     {"ChallengeCompletedNotifierTask", kPuzzle + kChallenger + kGiveUp, kQuery,
      "Error occured while notifying challenge completed"}},
    {"getchallenges",
     {"GetChallenges", "<ptype~>RECEIVED</ptype>", kNothing,
      "Error occured while retrieving challenges"}},
    {"getchallengeresult", {"GetChallengeResult", "<rtype~>LOSE</rtype>", kNothing, kSave}},
    {"getchallengelogcount", {"GetChallengeLogCount", "", kQuery, kWrong, "set", kTryLater}},
    {"syncgivenupchallenges",
     {"Sync",
      "<challenges~><challenge~>" + kChallenger + kPuzzle + kGiveUp + "</challenge></challenges>",
      kContent, kSave}},
    {"getachievements", {"GetAchievementList", "", kNothing, kSave, "get"}},
    {"getdailychallenges", {"GetDailyChallenges", "", kNothing, kSave, "get"}},
    {"claimachievement", {"ClaimAchievement", kGoal, kContent, kClaim}},
    {"claimdailychallenge", {"ClaimDailyChallenge", kGoal, kContent, kClaim}},
    {"getstoreinformation", {"GetStoreInformation", "", kNothing, kSave}},
    {"usehint",
     {"UseHint", "<htype~>solve</htype><count~>1</count>", kQuery, "Error occured in using hint"}},
    {"buyhints",
     {"BuyHintTask", "<htype~>ALLSTEPS</htype><amount~>1</amount><cost~>5</cost>", kQuery, kSave}},
    {"buylives", {"BuyLivesTask", "<amount~>2</amount><cost~>30</cost>", kQuery, kSave}},
    {"buycharacter", {"BuyCharacter", "<cost~>50</cost>", kQuery, kSave}},
    {"unlockworld",
     {"UnlockWorld", "<unlocked_world~>2</unlocked_world>", kQuery,
      "Error occured in unlocking the world"}},
    {"gethintlist", {"GetHintsList", "", kNothing, kSave}},
    {"askforlifefriends", {"GetAskForLifeFriends", "", kNothing, kWrong}},
    {"asklife", {"AskLife", "<friend_id~>bob</friend_id>", kContent, kWrong}},
    {"givelife",
     {"GiveLife", "<friend_id>bob</friend_id><is_accepted>1</is_accepted>", kContent, kSave}},
    {"redeemlife", {"RedeemLife", "<friend_id>bob</friend_id><count>1</count>", kContent, kSave}},
    {"receivedlivesfromfriends", {"GetReceivedLives", "", kQuery, kSave}},
    {"requestedlifefriends", {"GetRequestedLifeFriends", "", kContent, kWrong}},
    {"getliveslist", {"GetLivesList", "", kNothing, kSave}},
    {"syncLife",
     {"SyncLifeStateTask",
      "<lifeLogs~><lifeLog~>2026-01-02 03:04:05,4,-1,Play;</lifeLog></lifeLogs>", kQuery, kSave}},
    {"gamestuff", {"GetGameStuff", "", kQuery, kWrong}},
    {"getalerts", {"GetAlerts", "", kNothing, kWrong}},
    {"getreward", {"GetReward", "<world~>1</world><level~>7</level>", kContent, kUser}},
};

// For usehint, each "~" becomes a space and xmlns="tazu:iq:usehint". Contracts and replies can
// thus be written without their namespace.
std::string Declared(const std::string& text, const GameRequest& request) {
  return base::ReplaceAll(text, "~", " xmlns=\"tazu:iq:" + request.verb + '"');
}

// Every number that any reply may hold, set to `junk`, at every depth where one is looked for.
std::string JunkQuery(const std::string& junk) {
  std::string numbers;
  for (const auto& name : base::Split(
           "world level rating count amount remaining_time max_time retry gems current_value "
           "max_value claim_counter created_count won_count total_level_played refillLifeCost "
           "challenge_cost store_tabs puzzle_id friend_id grid fbid name key is_success",
           ' ')) {
    numbers += fmt::format("<{0}>{1}</{0}>", name, junk);
  }
  // Starts with the numbers directly under the query, for values that are looked for outside any
  // entry.
  std::string entries = numbers;
  for (const auto& path :
       base::Split("puzzle puzzles/puzzle Puzzles/puzzle/friends/to_or_from cost player_progress "
                   "Friends Friend challenges/challenge achievement daily_challenge alert rewards "
                   "storeList/hints/hint",
                   ' ')) {
    // Closing tags gather in reverse. For puzzles/puzzle, both elements open with the numbers
    // inside each, and puzzle is then closed before puzzles.
    std::string closing;
    for (const auto& name : base::Split(path, '/')) {
      entries += '<' + name + '>' + numbers;
      closing = "</" + name + '>' + closing;
    }
    entries += closing;
  }
  return "<query~>" + entries + "</query>";
}

// Sends the whole list of requests in one session and holds each to its contract. The vectors run
// in step with the list: index i of sent and outcomes belongs to request i, which holds because
// they are filled in list order.
class EveryRequest : public OpenSessionTest {
 protected:
  using Check = std::function<void(const Contract&, const Outcome&)>;

  // Sends them all at once, so that each has to pick its own reply from among the others.
  void SendAll() {
    for (const GameRequest& request : requests) {
      // Watched before it is sent, or a quick outcome could be missed.
      watching.push_back(request.Watch(jabber, outcomes.emplace_back().Recorder()));
      request.Send(jabber);
      sent.push_back(peer.ReadStanza());
    }
  }

  // Next takes the outcome under check, and the count is made only after ClearJabber, so that a
  // second outcome reported up to then would show.
  void ExpectOneOutcomeEach(const Check& check) {
    for (std::size_t i = 0; i < requests.size(); ++i) {
      SCOPED_TRACE(requests[i].verb);
      check(kContracts.at(requests[i].verb), outcomes[i].Next());
    }
    jabber.ClearJabber(false);
    for (const auto& heard : outcomes) EXPECT_EQ(heard.Count(), 1);
  }

  // Each reply comes twice, and then the connection drops: neither may add an outcome.
  void ReplyToAll(const std::string& content, std::string_view type, const Check& check) {
    SendAll();
    // Replies go out last request first, so they have to be matched by id and not by order. The
    // index is tested before it is lowered: 49 requests give 48 down to 0, and the unsigned value
    // never needs to be negative.
    for (std::size_t i = requests.size(); i-- > 0;) {
      for (int copy = 0; copy < 2; ++copy)
        peer.Reply(sent[i], Declared(content, requests[i]), type);
    }
    // Ends the stream rather than the socket. Its close event comes after the replies, so these
    // have been read by the time the outcomes are checked.
    peer.Write("</stream:stream>");
    EXPECT_EQ(logged_out.Next().error, xmpp::XmppError::ERROR_DOCUMENT_CLOSED);
    ExpectOneOutcomeEach(check);
  }

  // Given is what the reply holds, and the order of the enum makes the comparison work: an empty
  // query gives kQuery, enough for buylives, but savepuzzle needs kContent and must fail with its
  // default text.
  static Check SucceedsWith(Needs given) {
    return [given](const Contract& contract, const Outcome& outcome) {
      const std::string error =
          contract.id_prefix == "GetPuzzles" ? "0 Puzzles" : contract.default_error;
      EXPECT_EQ(outcome.error, contract.needs <= given ? std::nullopt : std::optional(error));
    };
  }

  const std::vector<GameRequest>& requests = support::EveryRequest();
  std::vector<std::string> sent;
  // A deque doesn't move its elements as it grows at the end, so recorders handed out earlier stay
  // with their Heard.
  std::deque<Heard<Outcome>> outcomes;
  // Declared last and so destroyed first: the subscriptions go before the outcomes that they feed.
  std::vector<base::Subscriptions> watching;
};

TEST_F(EveryRequest, IsWrittenExactlyAsTheServerExpects) {
  // A request added to or dropped from the list has to change this number too.
  ASSERT_EQ(requests.size(), 49);
  SendAll();
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const Contract& contract = kContracts.at(requests[i].verb);
    const std::string query =
        contract.fields.empty() ? "<query~/>" : "<query~>" + contract.fields + "</query>";
    // Each id ends in 0, as each request is the first of its kind in the session.
    EXPECT_EQ(sent[i],
              fmt::format(R"(<iq type="{}" to="svc.game.example" id="{}0">{}</iq>)", contract.type,
                          contract.id_prefix, Declared(query, requests[i])));
  }
}

TEST_F(EveryRequest, HasOneOutcomeForAResultWithoutAQuery) {
  ReplyToAll("", "result", SucceedsWith(kNothing));
}

TEST_F(EveryRequest, HasOneOutcomeForAnEmptyQuery) {
  ReplyToAll("<query~/>", "result", SucceedsWith(kQuery));
}

TEST_F(EveryRequest, ReportsTheServersOwnErrorText) {
  // The error element is declared in the request's namespace, and its text is passed on as it
  // stands.
  ReplyToAll("<error~>Insufficient gems</error>", "error",
             [](auto&, const Outcome& outcome) { EXPECT_EQ(outcome.error, "Insufficient gems"); });
}

TEST_F(EveryRequest, ReportsItsDefaultTextForAnyOtherRefusal) {
  // This error has a text too, but stands beside the query without the request's namespace, so the
  // text must not be shown.
  ReplyToAll("<query~/><error>Not for the player</error>", "error",
             [](const Contract& contract, const Outcome& outcome) {
               EXPECT_EQ(outcome.error, contract.default_error);
             });
}

TEST_F(EveryRequest, FailsWithItsTimeoutTextWhenTheConnectionDrops) {
  SendAll();
  // Nothing has been answered, so all the requests are still waiting. Three of them have kTryLater
  // as their timeout text.
  peer.Close();
  ExpectOneOutcomeEach([](const Contract& contract, const Outcome& outcome) {
    EXPECT_EQ(outcome.error, contract.timeout);
  });
}

// As a screen may, before the game has heard of the drop.
TEST_F(EveryRequest, FailsWithItsTimeoutTextWhenAskedForAfterADrop) {
  peer.Close();
  // The session has seen the drop by now, so no request here can reach the peer. SendAll won't do,
  // as it reads a stanza back for each.
  logged_out.Next();
  for (const GameRequest& request : requests) {
    watching.push_back(request.Watch(jabber, outcomes.emplace_back().Recorder()));
    request.Send(jabber);
  }
  ExpectOneOutcomeEach([](const Contract& contract, const Outcome& outcome) {
    EXPECT_EQ(outcome.error, contract.timeout);
  });
}

class EveryRequestGivenJunk : public EveryRequest,
                              public testing::WithParamInterface<const char*> {};

TEST_P(EveryRequestGivenJunk, HasOneOutcome) {
  // Either outcome will do, as some requests may still succeed on such input. What is checked is
  // that one comes, and only one.
  ReplyToAll(JunkQuery(GetParam()), "result", [](auto&, auto&) {});
}

// Covers an empty text, one that isn't a number, the name of a value that is no number, one too
// large for a double, the largest 32-bit int, and one below the 64-bit range.
INSTANTIATE_TEST_SUITE_P(, EveryRequestGivenJunk,
                         testing::Values("", "x", "nan", "1e999", "2147483647",
                                         "-99999999999999999999"));

}  // namespace
}  // namespace session
