/*
 * Plays as a named client against a local server and checks how wins, purchases, claims, published
 * levels and account moves change what the server stores. A request goes out through Ask or a
 * shortcut such as Win, its error is compared (an empty string means success), and a Sync or a
 * newly signed-in Player then shows the resulting state. Expected amounts are written as sums over
 * the figures that ServerTest patches in, beginning with 50 gems. A test that restarts the server
 * first drops its client, and two tests open the server's database file themselves.
 */
#include <SQLiteCpp/Database.h>

#include "server_test.h"

namespace local_server {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using enum records::HintTypes;

class Guest : public ServerTest {
 protected:
  // The base class has started the server before this member signs in, and the member is destroyed
  // before the server is. It is optional so that a test can drop the client, restart the server
  // and sign in again with emplace.
  std::optional<Player> ann{std::in_place, *server, "ann"};
};

TEST_F(Guest, WinsBuysAndUsesAHintAndFindsAllTheSameAfterARestart) {
  EXPECT_EQ(ann->Sync().jid->Str(), "ann@guest.game.example/Tazu");
  // In a progress record the second number is the world and the third its last won level, both
  // counted from 0; -1 means an open world without a win.
  EXPECT_EQ(ann->Sync().progress, "1_0_-1");
  // Asking shows what the level would pay but pays nothing: the win below brings 50 to 52, not 54.
  EXPECT_EQ(ann->Ask(&J::GetReward, &J::OnGetRewardSuccess, &J::OnGetRewardError, 0, 0)->Gems, 2);
  EXPECT_EQ(ann->Win("1_0_0"), "");
  // Without a Sync: the new balance comes before the reply.
  EXPECT_EQ(ann->Until([](auto&) { return true; }).gems, 52);
  EXPECT_EQ(ann->BuyHints(ALLSTEPS, 2, 15), "");
  EXPECT_EQ(ann->UseHint(ALLSTEPS), "");

  ann.reset();
  Restart();
  const Heard again = ann.emplace(*server, "ann").Sync();
  // 50 + 2 for the win - 15 for the hints.
  EXPECT_EQ(again.gems, 37);
  // 1 at the start + 2 bought - 1 used.
  EXPECT_EQ(again.solve, 2);
  EXPECT_EQ(again.first_step, 3);
  EXPECT_EQ(again.progress, "1_0_0");
}

TEST_F(Guest, EachLevelPaysOnceHoweverItsWinIsReported) {
  // A record up to level 9 also covers the levels before it. The repeat and the lower 1_0_3 add
  // nothing, and neither does 0_2_40, whose first number is 0.
  for (const char* record : {"1_0_9", "1_0_9", "1_0_3|0_2_40", "1_1_0"}) ann->Win(record);
  // World 7 does not exist, and that one entry refuses the whole record: levels 10 to 20 of world
  // 0 stay unpaid and unsaved, as the checks below show.
  EXPECT_NE(ann->Win("1_0_20|1_7_0"), "");
  // Ten levels at 2 gems, the milestone's 10 for the tenth level, and 3 for the first level of
  // world 1.
  EXPECT_EQ(ann->Sync().gems, 50 + 10 * 2 + 10 + 3);
  // The same milestone raises first_step from 3 to 4.
  EXPECT_EQ(ann->Sync().first_step, 4);
  EXPECT_EQ(ann->Ask(&J::GetReward, &J::OnGetRewardSuccess, &J::OnGetRewardError, 0, 9)->Gems, 0);
  ann->Win("1_2_2147483647");
  // A level past the end of its world is cut back to the last one, 49.
  EXPECT_EQ(Player(*server, "ann").Sync().progress, "1_0_9|1_1_0|1_2_49");
}

TEST_F(Guest, TheVeryLastWinCountsThoughItsRecordOpensAWorldTooMany) {
  ann->Win("1_0_49|1_1_49|1_2_48");
  const int before = ann->Sync().gems;
  // World 2 is the last, so the entry for world 3 has nothing to open. The win still counts, and
  // the extra entry is left out of the stored progress.
  EXPECT_EQ(ann->Win("1_0_49|1_1_49|1_2_49|1_3_-1"), "");
  const Heard after = Player(*server, "ann").Sync();
  // 4 gems for a level of world 2, and 10 because its fiftieth level is a milestone, 50 being a
  // multiple of 10.
  EXPECT_EQ(after.gems, before + 4 + 10);
  EXPECT_EQ(after.progress, "1_0_49|1_1_49|1_2_49");
}

TEST_F(Guest, AFailingDatabaseUndoesTheWholeRequestAndBlamesNoPassword) {
  // Ann's account has to exist before the trigger below forbids new ones.
  ann->Sync();
  // A second connection to the file that the running server uses; it waits up to two seconds for a
  // lock held by the server.
  SQLite::Database file(folder / "server/server.db", SQLite::OPEN_READWRITE, /*busy_ms=*/2000);
  // A win writes its counters last, after the progress and the purse.
  file.exec(
      "CREATE TRIGGER no_counter BEFORE INSERT ON counters BEGIN SELECT RAISE(FAIL, 'full'); END;"
      "CREATE TRIGGER no_account BEFORE INSERT ON accounts BEGIN SELECT RAISE(FAIL, 'full'); END");
  EXPECT_EQ(ann->Win("1_0_0"), "The server could not do that");
  // RAISE(FAIL) ends the statement but leaves the transaction's earlier changes in place, so a
  // balance of 50 shows that the server itself takes them back.
  EXPECT_EQ(ann->Sync().gems, 50);
  // Bob is new, so his sign-in fails while his account is being created, and the error must differ
  // from the one for a wrong password.
  EXPECT_NE(Player(*server, "bob")
                .Until([](auto& heard) { return heard.logged_out.has_value(); })
                .logged_out->error,
            xmpp::XmppError::ERROR_UNAUTHORIZED);

  file.exec("DROP TRIGGER no_counter; DROP TRIGGER no_account");
  // This win can pay only because the failed attempt left no progress behind; otherwise the level
  // would count as won already.
  EXPECT_EQ(ann->Win("1_0_0"), "");
  EXPECT_EQ(ann->Sync().gems, 52);
  EXPECT_EQ(Player(*server, "bob").Sync().gems, 50);
}

TEST_F(Guest, PaysOnlyTheCataloguesPricesAndNeverOverdraws) {
  const auto buy_lives = [&](int count, int cost) {
    const records::LivesInfo offer{.Cost = cost, .Count = count};
    return ann->Ask(&J::BuyLives, &J::OnBuyLivesSuccess, &J::OnBuyLivesError, offer).error;
  };
  const auto unlock = [&](int world) {
    return ann->Ask(&J::UnlockWorld, &J::OnUnlockWorldSuccess, &J::OnUnlockWorldError, world).error;
  };
  // This offer is in the catalogue, so the lack of gems is what refuses it. The requests below do
  // not match what is on offer or owned.
  EXPECT_EQ(ann->BuyHints(ALLSTEPS, 9, 900), "Insufficient gems");
  // Two hints cost 15, not 1, and nine cost 900; one life costs 20, not 10; a negative price would
  // add gems. The purse holds a single hint, so 2 cannot be used, and using -5 would add some.
  // World 3 does not exist.
  for (const std::string& error :
       {ann->BuyHints(ALLSTEPS, 2, 1), ann->BuyHints(ALLSTEPS, 9, 15), buy_lives(1, 10),
        buy_lives(0, -10), ann->UseHint(ALLSTEPS, 2), ann->UseHint(ALLSTEPS, -5), unlock(3),
        ann->Ask(&J::BuyCharacter, &J::OnBuyCharacterSuccess, &J::OnBuyCharacterError,
                 records::CharacterInformation{.Cost = -20})
            .error}) {
    EXPECT_NE(error, "");
  }
  EXPECT_EQ(ann->Sync().gems, 50);
  EXPECT_EQ(ann->Sync().solve, 1);

  // The sum is empty only if each request succeeds. They take 10 + 20 + 15 = 45 of the 50 gems,
  // which suffices in whatever order C++ evaluates the operands; unlocking an open world again is
  // free.
  EXPECT_EQ(buy_lives(0, 10) + buy_lives(1, 20) + unlock(1) + unlock(1), "");
  // Five gems are left, and a world costs 15.
  EXPECT_EQ(unlock(2), "Insufficient gems");
  const Heard after = Player(*server, "ann").Sync();
  EXPECT_EQ(after.gems, 5);
  EXPECT_EQ(after.max_lives, 6);
  EXPECT_EQ(after.progress, "1_0_-1|1_1_-1");
}

TEST_F(Guest, PlayAdvancesGoalsThatAreClaimedOnceAndDailyOnesBeginAgain) {
  const auto claim = [&] {
    return ann->Ask(&J::ClaimAchievement, &J::OnClaimAchievementSuccess,
                    &J::OnClaimAchievementError, records::AchievementInfo{.Title = "Two"});
  };
  // Asks the server again on each call, so that every check sees the present state.
  const auto daily = [&] {
    return *ann->Ask(&J::GetDailyChallenges, &J::OnDailyChallengesSuccess,
                     &J::OnDailyChallengesError)
                ->at(0);
  };
  ann->Win("1_0_0");
  EXPECT_EQ(claim().error, "Not reached yet");
  // Covers levels 0 to 2, which makes three cleared levels and passes the target of 2.
  ann->Win("1_0_2");
  EXPECT_THAT(ann->Sync().goals_reached, ElementsAre("Daily", "Two"));
  EXPECT_EQ(*claim(), "Two");
  EXPECT_EQ(claim().error, "Already claimed");
  ASSERT_TRUE(daily().IsClaimable());
  *ann->Ask(&J::ClaimDailyChallenge, &J::OnClaimDailyChallengeSuccess,
            &J::OnClaimDailyChallengeError, daily());
  EXPECT_TRUE(daily().IsClaimed);
  EXPECT_EQ(ann->Sync().gems, 50 + 3 * 2 + 7 + 1);

  // More than a day, so the date changes whatever hour the clock stood at.
  Pass(25h);
  EXPECT_FALSE(daily().IsClaimed);
  EXPECT_EQ(daily().CurrentValue, 0);
  const auto profile = ann->Ask(&J::GetCurrentUserInfo, &J::OnGetCurrentUserSuccess,
                                &J::OnGetCurrentUserError, "ann");
  // The new day clears the daily count only; the total over all days stays.
  EXPECT_EQ(profile->TotalLevelCleared, 3);
  EXPECT_EQ(profile->UnlockedAchievements.at(0)->Title, "Two");
}

TEST_F(Guest, ARepeatedSyncMakesNoDuplicateAndLosesNoLevel) {
  const auto sync = [&](const std::string& grid) {
    // LocalSavedId is "1" whatever the grid, so a different PuzzleId below must come from the
    // grid.
    const records::PuzzleList levels{std::make_shared<records::PuzzleInfo>(records::PuzzleInfo{
        .Question = grid, .Solution = "1,33U,;0,;0,;0,;0,;0,#", .LocalSavedId = "1"})};
    return *ann->Ask(&J::SyncCreatedPuzzles, &J::OnSyncCreatedLevelSuccess,
                     &J::OnSyncCreatedLevelError, levels);
  };
  EXPECT_EQ(ann->Levels("CREATED").error, "0 Puzzles");
  const auto first = sync(kGrid).at(0);
  EXPECT_EQ(first->LocalSavedId, "1");
  // The same grid from the same player keeps its id, whether synced again or published. Bob's copy
  // gets an id of its own, and so does a grid with one changed digit.
  EXPECT_EQ(sync(kGrid).at(0)->PuzzleId, first->PuzzleId);
  EXPECT_EQ(*ann->Publish(kGrid), first->PuzzleId);
  EXPECT_NE(*Player(*server, "bob").Publish(kGrid), first->PuzzleId);
  EXPECT_NE(sync('1' + kGrid.substr(1)).at(0)->PuzzleId, first->PuzzleId);
  // A sync leaves an unreadable grid out of its answer, while publishing one is an error.
  EXPECT_THAT(sync("junk"), ElementsAre());
  EXPECT_NE(ann->Publish("junk").error, "");
  // kGrid and its variant.
  EXPECT_EQ(ann->Levels("CREATED")->size(), 2U);
}

TEST_F(Guest, MayMakeABuiltInLevelAFavourite) {
  const auto mark = [&](const char* id) {
    return ann->Ask(&J::AddPuzzleToFavourite, &J::OnAddToFavouriteJabberSuccess,
                    &J::OnAddToFavouriteJabberError, id);
  };
  // Levels of a world run from 0 to 49, so 50 is one too many.
  EXPECT_EQ(mark("W-0P-50").error, "Unknown puzzle");
  *mark("W-1P-12");
  const auto favourite = ann->Levels("FAVOURITE")->at(0);
  // World 1, level 12 is entry 1 * 50 + 12 = 62 of the flat list.
  EXPECT_EQ(favourite->Question, options.built_in_levels[62].Question);
  EXPECT_TRUE(favourite->IsFavourite);
  *ann->Ask(&J::RemovePuzzleFromFavourite, &J::OnRemoveFromFavouriteJabberSuccess,
            &J::OnRemoveFromFavouriteJabberError, "W-1P-12");
  EXPECT_EQ(ann->Levels("FAVOURITE").error, "0 Puzzles");
}

TEST_F(Guest, CountsEachLevelItHasMadeAFavouriteOnce) {
  const auto mark = [&](const char* id) {
    *ann->Ask(&J::AddPuzzleToFavourite, &J::OnAddToFavouriteJabberSuccess,
              &J::OnAddToFavouriteJabberError, id);
  };
  // Marks a level that is already a favourite, and one that was removed before; neither may count
  // again.
  for (int i = 0; i < 3; ++i) {
    mark("W-1P-12");
    mark("W-1P-12");
    *ann->Ask(&J::RemovePuzzleFromFavourite, &J::OnRemoveFromFavouriteJabberSuccess,
              &J::OnRemoveFromFavouriteJabberError, "W-1P-12");
  }
  mark("W-1P-13");
  // Another connection sees only committed rows, so the count must be in the file once the last
  // reply has come.
  SQLite::Database file(folder / "server/server.db", SQLite::OPEN_READONLY);
  // Two different levels. Counting requests would give 7, and counting each return after a removal
  // would give 4.
  EXPECT_EQ(file.execAndGet("SELECT value FROM counters JOIN accounts ON id = account "
                            "WHERE node = 'ann' AND counters.name = 'favourites_added' AND day = 0")
                .getInt(),
            2);
}

TEST_F(Guest, ShowsOthersItsOwnCardAndCannotChangeTheirs) {
  Player bob(*server, "bob");
  const auto card = [](const char* id, const char* nick) {
    // The zero byte and 0xff are no valid text, so they show that the image travels as bytes; the
    // last byte tells the two cards apart.
    return records::VCardInfoStrt{
        .m_nick = nick, .m_id = id, .image = records::MakeImageBytes({'\0', '\xff', *nick})};
  };
  ann->jabber.SetVCard(card("ann", "Annie"));
  // SetVCard is not waited for; the reply to this later request shows that the server has dealt
  // with the card.
  ann->Sync();
  // Bob sends a card under ann's id and then fetches hers, which must still end in 'A' and not in
  // 'M'.
  bob.jabber.SetVCard(card("ann", "Mallory"));

  const auto fetched = Player::Await(bob.jabber.VCardUpdated, bob.jabber.VCardError, [&] {
    bob.jabber.GetVCard("ann@guest.game.example", "file", "", "");
  });
  EXPECT_EQ(*fetched->image, std::string({'\0', '\xff', 'A'}));
  const auto markers =
      bob.Ask(&J::GetPlayerProgressForLevelScreen, &J::OnPlayerProgressForLevelScreenSuccess,
              &J::OnPlayerProgressForLevelScreenError);
  EXPECT_EQ(markers->at(0)->Name, "Annie");
  EXPECT_EQ(markers->at(0)->JabberId, "");
  EXPECT_NE(ann->Challenge("bob", "1"), "");
}

TEST_F(Guest, BringsItsBelongingsToItsSocialAccountOnce) {
  ann->Win("1_0_4");
  *ann->Publish(kGrid);
  ann.reset();
  // From now on the same name signs in at game.example instead of the guest domain.
  options.social = true;
  Restart();
  const auto answer = [&](const char* guest) {
    return ann
        ->Ask(&J::SendMigrationResponse, &J::OnMigrationResponseSuccess,
              &J::OnMigrationResponseError, records::DataMigrationResponse{true, guest})
        .error;
  };

  EXPECT_THAT(ann.emplace(*server, "ann").Sync().notices, ElementsAre(testing::HasSubstr("guest")));
  // Another guest's belongings are refused. Ann's own may be asked for twice, but the second time
  // brings nothing more.
  EXPECT_NE(answer("bob"), "");
  EXPECT_EQ(answer("ann") + answer("ann"), "");
  const Heard after = ann.emplace(*server, "ann").Sync();
  EXPECT_EQ(after.jid->Domain(), "game.example");
  // The social account's own 50, and the guest's 50 + 5 * 2.
  EXPECT_EQ(after.gems, 50 + 60);
  EXPECT_EQ(after.progress, "1_0_4");
  EXPECT_THAT(after.notices, ElementsAre());
  EXPECT_EQ(ann->Levels("CREATED")->size(), 1U);
}

// The errors of claiming the achievement "Two" and the daily challenge, in that order.
std::string Claims(Player& player) {
  // A claim that succeeds is also paid, 7 gems for "Two" and 1 for the daily challenge. The result
  // "," therefore means that both were paid just now.
  const records::AchievementInfo two{.Title = "Two"}, daily{.Title = "Daily"};
  return player
             .Ask(&J::ClaimAchievement, &J::OnClaimAchievementSuccess, &J::OnClaimAchievementError,
                  two)
             .error +
         "," +
         player
             .Ask(&J::ClaimDailyChallenge, &J::OnClaimDailyChallengeSuccess,
                  &J::OnClaimDailyChallengeError, daily)
             .error;
}

TEST_F(Guest, KeepsItsClaimsWhenItsBelongingsMove) {
  ann->Win("1_0_1");
  EXPECT_EQ(Claims(*ann), ",");
  ann.reset();
  {
    Player social(*server, "ann", "secret", "game.example");
    *social.Ask(&J::SendMigrationResponse, &J::OnMigrationResponseSuccess,
                &J::OnMigrationResponseError, records::DataMigrationResponse{true, "ann"});
    // The claims were made as a guest, yet they bind the social account too, so moving does not
    // pay them twice.
    EXPECT_EQ(Claims(social), "Already claimed,Already claimed");
  }
  // The guest account still holds its counters, and may be signed into again.
  EXPECT_EQ(Claims(ann.emplace(*server, "ann")), "Already claimed,Already claimed");
  // The whole purse has moved.
  EXPECT_EQ(ann->Sync().gems, 0);
}

// What the guest reached but never claimed goes with its belongings, to be paid once.
TEST_F(Guest, LeavesTheGoalsItHadReachedToItsSocialAccount) {
  ann->Win("1_0_1");
  ann.reset();
  {
    Player social(*server, "ann", "secret", "game.example");
    *social.Ask(&J::SendMigrationResponse, &J::OnMigrationResponseSuccess,
                &J::OnMigrationResponseError, records::DataMigrationResponse{true, "ann"});
    EXPECT_EQ(Claims(social), ",");
    // The social account's own 50, the guest's 50, two levels at 2 gems, and both goals.
    EXPECT_EQ(social.Sync().gems, 50 + 50 + 2 * 2 + 7 + 1);
  }
  EXPECT_EQ(Claims(ann.emplace(*server, "ann")), "Already claimed,Already claimed");
  EXPECT_EQ(ann->Sync().gems, 0);

  // What it wins afterwards is its own.
  ann->Win("1_0_2");
  // One new level at 2 gems. The guest keeps its progress after the move; had that been cleared,
  // levels 0 to 2 would pay 6.
  EXPECT_EQ(ann->Sync().gems, 2);
}

TEST_F(Guest, IsNotGivenToAStrangerOfTheSameName) {
  // Only the password differs from the social accounts above.
  Player stranger(*server, "ann", "other", "game.example");
  // The answer's own result is not looked at; what matters is that ann's purse stays as it was.
  stranger.Ask(&J::SendMigrationResponse, &J::OnMigrationResponseSuccess,
               &J::OnMigrationResponseError, records::DataMigrationResponse{true, "ann"});
  EXPECT_THAT(stranger.Sync().notices, ElementsAre());
  EXPECT_EQ(ann->Sync().gems, 50);
}

}  // namespace
}  // namespace local_server
