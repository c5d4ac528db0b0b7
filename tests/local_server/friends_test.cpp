/*
 * Plays out what friends do with each other: publishing levels, chatting, sending challenges and
 * giving lives. The Friends fixture logs in ann and bob and publishes a level of ann's; Welcome
 * patches the starting data so that a sample player challenges newcomers. Tests drive requests
 * through Ask and its shorthands, then read pushed events with Sync and stored state with lists,
 * and compare the two. Most of the arithmetic rests on accounts that start with 50 gems and a
 * stake of 10 per challenge, and Pass moves time on.
 */
#include <SQLiteCpp/Database.h>

#include "server_test.h"

namespace local_server {
namespace {

using namespace std::chrono_literals;
using records::AlertType;
using records::ChallengeResultType;
using testing::ElementsAre;
using enum records::CompletedChallenge::Type;

class Friends : public ServerTest {
 protected:
  Friends() : ServerTest(/*social=*/true) {}

  static records::ChallengeList Running(Player& player, const char* side) {
    return *player.Ask(&J::GetChallengedPuzzles, &J::OnGetChallengedPuzzleSuccess,
                       &J::OnGetChallengedPuzzlesError, side);
  }

  static records::ChallengeList Finished(Player& player, const char* result) {
    return *player.Ask(&J::GetChallengeResult, &J::OnGetChallengeResultSuccess,
                       &J::OnGetChallengeResultError, result);
  }

  // Received, sent, won and lost.
  static std::vector<int> Log(Player& player) {
    const auto log = *player.Ask(&J::GetChallengeLogCount, &J::OnGetChallengeLogCountSuccess,
                                 &J::OnGetChallengeLogCountError);
    return {log.ReceivedChallengesCount, log.SentChallengesCount, log.WonChallengesCount,
            log.LostChallengesCount};
  }

  // Ann's gems, then bob's, each read after a Sync.
  std::vector<int> Gems() { return {ann.Sync().gems, bob.Sync().gems}; }

  Player ann{*server, "ann"};
  Player bob{*server, "bob"};
  // Members are initialised in the order they are declared, so ann has to stand above this line:
  // publishing needs her to be logged in. Every Friends test therefore starts with this level
  // already on the server.
  const std::string level = *ann.Publish(kGrid);
};

TEST_F(Friends, SeeEachOthersLevelsProgressPresenceAndChat) {
  const std::string later_world = *ann.Publish(kGrid, 2);
  // The level for world 2 was published later, yet this one heads the list, so a list without a
  // world given does not mix it in.
  const auto newest = bob.Levels("COMMUNITYLEVELNEW")->at(0);
  EXPECT_EQ(newest->PuzzleId, level);
  EXPECT_EQ(newest->Question, kGrid);
  EXPECT_EQ(newest->Creator, "ann@game.example");
  EXPECT_EQ(bob.Levels("BYFRIENDS", 2)->at(0)->PuzzleId, later_world);
  // Ann's own level must not lead the list of levels by her friends.
  EXPECT_NE(ann.Levels("BYFRIENDS")->at(0)->PuzzleId, level);
  const auto top = *bob.Levels("TOPRATED");
  EXPECT_GT(top.front()->Rating, top.back()->Rating);

  ann.Win("1_2_30");
  const auto leader =
      bob.Ask(&J::getLeaderBoard, &J::OnGetLeaderBoardSuccess, &J::OnGetLeaderBoardError)->at(0);
  EXPECT_EQ(leader.Rank + ' ' + leader.JidStr + ' ' + leader.Level, "1 ann@game.example 30");

  // This Player lives only until the end of the statement. Its destruction is what lets ann hear,
  // on the next line, that cat has gone offline.
  EXPECT_EQ(Player(*server, "cat").Sync().status_of_friend["ann"], "online");
  // Takes heard by value because operator[] adds an entry for a missing key, here to a copy.
  ann.Until([](Heard heard) { return heard.status_of_friend["cat"] == "offline"; });

  ann.jabber.SendMessage(records::Jid("bob@game.example"), "hi <&>");
  EXPECT_THAT(bob.Until([](auto& heard) { return !heard.notices.empty(); }).notices,
              ElementsAre("ann: hi <&>"));
}

TEST_F(Friends, AChallengeIsSentAcceptedWonAndLoggedAndItsGemsMoveOnce) {
  EXPECT_EQ(ann.Challenge("bob", level), "");
  // The same level cannot be sent to the same friend again while the first challenge is open.
  EXPECT_NE(ann.Challenge("bob", level), "");
  const records::ChallengeInfo pushed = bob.Sync().challenges.at(0);
  EXPECT_EQ(pushed.Type, records::PuzzleType::CHALLENGE);
  EXPECT_EQ(pushed.ChallengeType, records::ChallengedPuzzleType::RECEIVED);
  EXPECT_EQ(pushed.Question, kGrid);
  ASSERT_EQ(pushed.Challengers.size(), 1U);
  EXPECT_EQ(pushed.Challengers[0].FbId, "ann");
  EXPECT_EQ(pushed.Challengers[0].TimeRemaining, 86400000);
  EXPECT_THAT(Log(ann), ElementsAre(0, 1, 0, 0));
  EXPECT_THAT(Log(bob), ElementsAre(1, 0, 0, 0));

  // Neither a win before accepting nor an accept by someone who was not challenged may go through.
  EXPECT_NE(bob.Report({"ann", level, Success}), "");
  EXPECT_NE(Player(*server, "cat").Accept("ann", level), "");
  // The two errors are joined, so the sum is empty only if both accepts succeed. The second must
  // be harmless: afterwards ann has 50 - 10 = 40, and bob has 39, one stake and 1 gem more once
  // the retry is done.
  EXPECT_EQ(bob.Accept("ann", level) + bob.Accept("ann", level), "");
  *bob.Ask(&J::RetryChallenge, &J::OnRetryChallengeSuccess, &J::OnRetryChallengeError, "ann",
           level);
  EXPECT_THAT(Gems(), ElementsAre(40, 39));
  EXPECT_EQ(Running(ann, "SENT").at(0)->Challengers.at(0).Status, "Accepted");
  EXPECT_EQ(ann.Sync().alerts.at(0).Type, AlertType::ChallengeInProgress);

  // The first report settles the challenge and gives bob both stakes, 39 + 20 = 59. The repeat and
  // the late give-up are answered without an error but move no gems, and ann still hears of one
  // result.
  for (const auto status : {Success, Success, GiveUp}) {
    EXPECT_EQ(bob.Report({"ann", level, status}), "");
  }
  EXPECT_THAT(Gems(), ElementsAre(40, 59));
  ASSERT_EQ(ann.Sync().results.size(), 1U);
  EXPECT_EQ(ann.Sync().results[0].ResultType, ChallengeResultType::LOSE);
  EXPECT_EQ(Finished(bob, "WIN").at(0)->Challengers.at(0).FbId, "ann");
  EXPECT_EQ(Finished(ann, "LOSE").at(0)->ChallengeType, records::ChallengedPuzzleType::SENT);
  // The sent and received counts cover open challenges: they fall back to 0 when this one ends,
  // and lost and won go up instead.
  EXPECT_THAT(Log(ann), ElementsAre(0, 0, 0, 1));
  EXPECT_THAT(Log(bob), ElementsAre(0, 0, 1, 0));
  ASSERT_EQ(ann.Alerts().size(), 1U);
  EXPECT_EQ(ann.Alerts()[0]->AlertId, "bob" + level);
}

TEST_F(Friends, AGiveUpPaysTheChallengerAndADeclineOnlyReturnsTheStake) {
  ann.Challenge("bob", level);
  // Giving up a challenge that was never accepted counts as declining it. Ann gets her 10 back,
  // bob pays nothing, and she is told GIVEUP rather than WIN.
  const auto declined = bob.Ask(
      &J::NotifyChallengeCompleted, &J::OnChallengeCompletedNotifierSuccess,
      &J::OnChallengeCompletedNotifierError, records::CompletedChallenge{"ann", level, GiveUp});
  EXPECT_EQ(declined->Status, GiveUp);
  EXPECT_THAT(Gems(), ElementsAre(50, 50));
  EXPECT_EQ(ann.Sync().results.at(0).ResultType, ChallengeResultType::GIVEUP);

  EXPECT_EQ(ann.Challenge("bob", level), "");
  bob.Accept("ann", level);
  // The second entry matches no challenge, yet it must be answered along with the first, hence two
  // results. The first was accepted, so giving it up pays ann both stakes: 40 + 20 = 60.
  const std::vector<records::CompletedChallenge> offline{{"ann", level, GiveUp},
                                                         {"x", "y", GiveUp}};
  EXPECT_EQ(bob.Ask(&J::SyncGivenUpChallenges, &J::OnSyncGivenUpChallengesSuccess,
                    &J::OnSyncGivenUpChallengesError, offline)
                ->size(),
            2U);
  EXPECT_THAT(Gems(), ElementsAre(60, 40));
  EXPECT_EQ(ann.Sync().results.at(1).ResultType, ChallengeResultType::WIN);
}

TEST_F(Friends, ChallengesEndWhenTheirTimeIsUp) {
  ann.Challenge("bob,sample-bo", "W-0P-3");
  EXPECT_EQ(Running(ann, "SENT").at(0)->Challengers.size(), 2U);
  EXPECT_EQ(Running(bob, "RECEIVED").at(0)->Question, options.built_in_levels[3].Question);
  // Accepted at 20 hours, the challenge is still running at 25, so accepting starts a new 24
  // hours. Ann staked 20 for two friends; by then the sample's unaccepted challenge has lapsed and
  // returned 10, which leaves her 40. At 44 hours bob's time is up and ann takes both stakes.
  Pass(20h);
  bob.Accept("ann", "W-0P-3");
  Pass(5h);
  EXPECT_THAT(Gems(), ElementsAre(40, 40));
  Pass(19h);
  EXPECT_EQ(bob.Report({"ann", "W-0P-3", Success}), "The challenge is over");
  EXPECT_THAT(Gems(), ElementsAre(60, 40));
}

TEST_F(Friends, AChallengeThatCannotBePaidForReachesNobody) {
  ann.BuyHints(records::HintTypes::ALLSTEPS, 2, 15);
  // Four friends would cost 40, and the hints left ann 35. Nothing is sent to the first three
  // either: the challenge goes to the whole list or to nobody, as it does below when she names
  // herself.
  EXPECT_EQ(ann.Challenge("bob,sample-ada,sample-bo,sample-cy", level), "Insufficient gems");
  EXPECT_NE(ann.Challenge("bob,ann", level), "");
  EXPECT_THAT(Gems(), ElementsAre(35, 50));
  EXPECT_TRUE(bob.Sync().challenges.empty());
  EXPECT_TRUE(Running(bob, "RECEIVED").empty());
}

TEST_F(Friends, ALifeIsAskedForGivenAndRedeemedOnce) {
  const auto ask = [&] {
    return ann.Ask(&J::AskLife, &J::OnAskLifeSuccess, &J::OnAskLifeError, "bob");
  };
  const auto give = [&] {
    return bob.Ask(&J::GiveLife, &J::OnGiveLifeSuccess, &J::OnGiveLifeError, "ann", true);
  };
  const auto redeem = [&] {
    return ann.Ask(&J::RedeemLife, &J::OnRedeemLifeSuccess, &J::OnRedeemLifeError,
                   records::AskForLifeFriend{.FriendId = "bob", .ReceivedLives = 1});
  };

  // A life can be given only in answer to a request, and each request allows one gift.
  EXPECT_NE(give().error, "");
  EXPECT_EQ(*ask(), "bob");
  EXPECT_EQ(bob.Sync().alerts.at(0).Type, AlertType::GiveLife);
  EXPECT_EQ(*give(), "ann");
  EXPECT_NE(give().error, "");
  EXPECT_TRUE(bob.Alerts().empty());

  Pass(23h);
  EXPECT_NE(ask().error, "");
  // 3600000 ms is the last hour of the 24 that must pass before ann can ask bob again.
  EXPECT_EQ(
      ann.Ask(&J::GetAskForLifeFriends, &J::OnGetAskForFriendsSuccess, &J::OnGetAskForFriendsError)
          ->at(0)
          .TimeRemaining,
      3600000);
  Pass(1h);
  *ask();
  *give();
  // The pushed alert speaks of the one life just given, while the stored alert adds up both that
  // wait to be redeemed.
  EXPECT_EQ(ann.Sync().alerts.at(1).ClaimLifeCounter, 1);
  EXPECT_EQ(ann.Alerts().at(0)->ClaimLifeCounter, 2);

  *redeem();
  EXPECT_EQ(ann.Ask(&J::GetReceivedLivesFromFriends, &J::OnGetReceivedLivesFromFriendsSuccess,
                    &J::OnGetReceivedLivesFromFriendsError)
                ->at(0)
                .ReceivedLives,
            1);
  *redeem();
  // Two lives were given and two redeemed, so a third attempt fails and the alert is gone.
  EXPECT_NE(redeem().error, "");
  EXPECT_TRUE(ann.Alerts().empty());
}

// A sentence about a player keeps the game's direction whatever the player is called: the name in
// it is set apart from its words, and nothing that the name held to turn text round was kept.
TEST_F(Friends, SentencesAboutPlayersSetTheirNamesApart) {
  const auto named = [](Player& player, const char* id, const char* nick) {
    player.jabber.SetVCard({.m_nick = nick, .m_id = id});
    // Syncing makes sure that the server has taken in the new name before a sentence is built from
    // it.
    player.Sync();
  };
  // U+202E forces text to run right to left, U+202C ends that, and U+2066 opens an isolate. Bob's
  // U+2069 would close an isolate too early. The stored name must have lost such marks.
  named(ann, "ann", "\u202Eדוד\u202C\u2066");
  named(bob, "bob", "נועה\u2069");
  SQLite::Database file(folder / "server/server.db", SQLite::OPEN_READONLY);
  EXPECT_EQ(file.execAndGet("SELECT name FROM accounts WHERE node = 'ann'").getString(), "דוד");
  const auto said = [](Player& player, AlertType type) {
    const auto alerts = player.Sync().alerts;
    const auto alert = std::ranges::find(alerts, type, &records::Alert::Type);
    return alert == alerts.end() ? "" : alert->Message;
  };

  *ann.Ask(&J::AskLife, &J::OnAskLifeSuccess, &J::OnAskLifeError, "bob");
  // U+2068 and U+2069 wrap the name in an isolate, so its Hebrew letters do not reorder the
  // English words around it.
  EXPECT_EQ(said(bob, AlertType::GiveLife), "\u2068דוד\u2069 asks you for a life.");
  *bob.Ask(&J::GiveLife, &J::OnGiveLifeSuccess, &J::OnGiveLifeError, "ann", true);
  EXPECT_EQ(said(ann, AlertType::ClaimLife), "\u2068נועה\u2069 sent you a life.");
  EXPECT_EQ(ann.Challenge("bob", level), "");
  EXPECT_EQ(bob.Accept("ann", level), "");
  EXPECT_EQ(said(ann, AlertType::ChallengeInProgress),
            "\u2068נועה\u2069 has accepted your challenge.");
}

// The sample player who greets each newcomer with a challenge.
class Welcome : public ServerTest {
 protected:
  Welcome() : ServerTest(/*social=*/true) {
    const std::string none = R"("greeting": null)";
    std::string& patch = options.starting_data_patch;
    // The base has already started a server with the unpatched data, hence the Restart. The text
    // to be replaced must occur in the patch exactly as written: if find fails, replace throws
    // std::out_of_range.
    patch.replace(patch.find(none), none.size(), R"("greeting": {"challenge_from": "sample-bo"})");
    Restart();
  }

  // Bruno's and the newcomer's.
  static std::vector<int> Gems(Player& newcomer) {
    const auto board =
        *newcomer.Ask(&J::getLeaderBoard, &J::OnGetLeaderBoardSuccess, &J::OnGetLeaderBoardError);
    const auto bruno = std::ranges::find(board, "Bruno", &records::LeaderboardItemInfo::Name);
    // The -1 stands for a sample who is not on the board and matches no expected amount.
    return {bruno == board.end() ? -1 : std::stoi(bruno->Money), newcomer.Sync().gems};
  }

  static records::ChallengeInfo Received(Player& newcomer) {
    return *newcomer
                .Ask(&J::GetChallengedPuzzles, &J::OnGetChallengedPuzzleSuccess,
                     &J::OnGetChallengedPuzzlesError, "RECEIVED")
                ->at(0);
  }
  static std::string Level(Player& newcomer) { return Received(newcomer).PuzzleId; }
};

TEST_F(Welcome, TheSamplesChallengeMakesNoGemsHoweverItEnds) {
  struct Case {
    const char* newcomer;
    std::optional<records::CompletedChallenge::Type> accepted_then;  // None: declined.
    int brunos_change;
    int newcomers_gems;
  };
  // Carried from case to case, since all three newcomers meet the same sample: 85 after the
  // decline, 95 after the loss, 85 after the win. While a challenge is open his stake of 10 is
  // missing from the board.
  int brunos = 85;
  for (const auto& [name, accepted_then, brunos_change, newcomers_gems] :
       {Case{"declines", std::nullopt, 0, 50}, Case{"loses", GiveUp, 10, 40},
        Case{"wins", Success, -10, 60}}) {
    Player newcomer(*server, name);
    const std::string level = Level(newcomer);
    EXPECT_THAT(Gems(newcomer), ElementsAre(brunos - 10, 50)) << name;
    if (accepted_then) {
      EXPECT_EQ(newcomer.Accept("sample-bo", level), "");
    }
    // A newcomer who did not accept also reports GiveUp, which makes it a decline.
    EXPECT_EQ(newcomer.Report({"sample-bo", level, accepted_then.value_or(GiveUp)}), "");
    brunos += brunos_change;
    EXPECT_THAT(Gems(newcomer), ElementsAre(brunos, newcomers_gems)) << name;
  }
}

TEST_F(Welcome, ANewcomerWhoFindsTheSampleOutOfGemsIsStillChallengedForNothing) {
  for (int newcomer = 0; newcomer < 9; ++newcomer) {
    Player player(*server, "newcomer" + std::to_string(newcomer));
    const std::string level = Level(player);
    player.Accept("sample-bo", level);
    player.Report({"sample-bo", level, Success});
    // Each win costs the sample 10: 75 after the first, 5 after the eighth. That is less than a
    // stake, so the ninth newcomer plays for nothing and the amount stays at 5, as it does for the
    // last one below.
    EXPECT_EQ(Gems(player)[0], std::max(85 - 10 * (newcomer + 1), 5));
  }
  Player last(*server, "last");
  const std::string level = Level(last);
  EXPECT_EQ(Received(last).Challengers.at(0).Cost, 0);
  EXPECT_EQ(last.Accept("sample-bo", level), "");
  EXPECT_EQ(last.Report({"sample-bo", level, Success}), "");
  EXPECT_THAT(Gems(last), ElementsAre(5, 50));
}

}  // namespace
}  // namespace local_server
