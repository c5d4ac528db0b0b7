/*
 * Runs the game's saves and loads against a real SQLite file, then checks the file itself and what
 * the game reads back. Tests act through the game object or straight through its data service, and
 * look at the raw rows through a second connection. Quit, Start and Restart close and reopen the
 * game between steps, so that what is read afterwards must come from the file and not from memory.
 * Several tests damage or alter the file in that gap, or add triggers and odd values while the
 * game runs, to see which rows survive and what the player is told.
 */
#include <SQLiteCpp/Database.h>

#include "platform/data_folder_notices.h"
#include "records/challenge_info.h"
#include "state/database/data_service.h"
#include "state/puzzle_store.h"
#include "state/state_test.h"

namespace state {
namespace {

using namespace records;
using testing::FieldsAre;
using testing::Pointee;
using testing::SizeIs;

// Queued once for each save from the editor that is refused, so two refusals leave it in the list
// twice.
constexpr char kNotSaved[] = "Something went wrong. Please try again later.";

// Adds raw SQL access and short ways to save progress and editor levels to the shared fixture. The
// helpers act for the player "ada", whose user object is hub.user.
class Database : public StateTest {
 protected:
  // Through a connection of its own, as another process would see it. Cells are joined by spaces,
  // rows by commas.
  std::string Sql(const std::string& sql) {
    // Opened anew for each call and closed on return, so no connection of the test's own is left
    // open when a test overwrites the file. The mode does not create a file, so the call throws if
    // the game has not made one.
    SQLite::Database file(game.Path("TAZU.db"), SQLite::OPEN_READWRITE);
    SQLite::Statement statement(file, sql);
    std::string rows;
    // The first step also runs statements that give no rows, such as update or alter, and the
    // result is then an empty string. Only the first statement in the text is run.
    while (statement.executeStep()) {
      for (int cell = 0; cell < statement.getColumnCount(); ++cell) {
        // Rows (1, 2) and (3, 4) become "1 2, 3 4". The separator depends on the text so far being
        // non-empty, so an empty cell at the very start leaves no space behind it.
        if (!rows.empty()) rows += cell == 0 ? ", " : " ";
        rows += statement.getColumn(cell).getString();
      }
    }
    return rows;
  }

  // Takes pairs of world and level. The list replaces the one the user held and stays shared with
  // it, so a test can change an entry afterwards without saving it.
  void SaveLevels(std::vector<std::pair<int, int>> reached) {
    auto progress = std::make_shared<ProgressList>();
    for (const auto& [world, level] : reached) {
      progress->push_back(
          std::make_shared<PlayerProgressInfo>(PlayerProgressInfo{"ada", world, level}));
    }
    hub.user->SetProgress(progress);
    game->SaveUserProgress(*hub.user);
  }

  // Returns what the save returns. The world is fixed at 2, which the stored level is later
  // compared with. A successful save empties the question field, while a refused one leaves it as
  // it was.
  bool SaveFromEditor(std::string question, std::string answer) {
    game->CreatedPuzzleQuestion = std::move(question);
    game->CreatedPuzzleAnswer = std::move(answer);
    game->CreatedPuzzleWorld = 2;
    return game->SaveCreatedPuzzle();
  }

  // Asked for at each use rather than kept, since a restart ends one game instance and begins
  // another.
  DataService& Store() { return *game->dataService; }
};

TEST_F(Database, AFreshFolderGetsTheNineTables) {
  // The columns are in table order and in the very form that Sql() gives back, with name and
  // lower-case type joined by a space and columns by a comma.
  const std::pair<std::string, std::string> tables[] = {
      {"Puzzle",
       "PuzzleId varchar, UserId varchar, PuzzleType varchar, Creator varchar, Rating integer, "
       "NumberOfTimesPlayed integer, Question varchar, Solution varchar, World integer, "
       "Level integer, IsFavourite integer"},
      {"UsersInformation",
       "UserId varchar, Username varchar, GemsCount bigint, CurrentLevel integer, "
       "CurrentWorld integer, TotalLevelPlayed integer, TotalLevelCleared integer, "
       "TotalCommunityLevelPlayed integer, TotalCommunityLevelCleared integer, "
       "TotalCreatedLevel integer, TotalLevelShared integer, TotalChallengeAccepted integer"},
      {"UserHintInformation", "Id integer, UserId varchar, HintType varchar, HintCount integer"},
      {"OfflineStoreInformation",
       "Id integer, HintType varchar, GemsCount bigint, HintsCount integer"},
      {"ChallengeInformation",
       "UserId varchar, ChallengerId varchar, PuzzleId varchar, Question varchar, "
       "Solution varchar, Cost integer, EndTime datetime, TimeRemaining float"},
      {"PlayerProgressTable", "Id integer, UserId varchar, World integer, Level integer"},
      {"CreatedPuzzlesTable",
       "TempId varchar, Question varchar, Answer varchar, World integer, UserId varchar"},
      {"AlertInformation", "AlertId varchar, AlertType varchar, IsSeen integer"},
      {"GivenUpChallengeInfo", "PuzzleId varchar, ChallengerId varchar, UserId varchar"}};
  for (const auto& [table, columns] : tables) {
    const std::string info = " from pragma_table_info('" + table + "')";
    EXPECT_EQ(Sql("select name, lower(type)" + info), columns);
    // One row, "0 1 1", means that the first column is the primary key and is declared not null,
    // and that no other column is either. The name notnull is quoted because it is also an SQL
    // keyword.
    EXPECT_EQ(Sql("select cid, pk, \"notnull\"" + info + " where pk or \"notnull\""), "0 1 1");
  }
  // SQLite keeps objects of its own under names that begin with sqlite, such as the counter table
  // for autoincrement and the indexes behind text keys. Without the filter they would be counted
  // too.
  EXPECT_EQ(Sql("select count(*) from sqlite_master where name not like 'sqlite%'"), "9");
  // The column listing does not show autoincrement, so it is looked for in the stored create
  // statement. The three tables found are those whose key is an integer Id.
  EXPECT_EQ(Sql("select name from sqlite_master where sql like '%key autoincrement not null%'"),
            "UserHintInformation, OfflineStoreInformation, PlayerProgressTable");
}

TEST_F(Database, AnOlderTableKeepsItsRowsAndGainsWhatItLacks) {
  Store().AddAlertInfo({"7", "GiveLife", true});
  game.Quit();
  // Done while the game is closed, so that the next start meets a table with a column missing. The
  // row for alert 7 is already in it.
  Sql("alter table AlertInformation drop column AlertType");
  game.Start();
  // The id and the seen flag survive. The type "GiveLife" went with the dropped column, and the
  // column added at the start reads as empty text.
  EXPECT_THAT(*Store().GetAlertInfo("7"), FieldsAre("7", "", true));
}

TEST_F(Database, ADamagedFileIsKeptAsideAndANewOneTakesEverySave) {
  // A SQLite file begins with a fixed header, which this text lacks, so it cannot be opened as a
  // database at all.
  const std::string garbage(5000, 'x');
  game.Quit();
  game.Write("TAZU.db", garbage);
  game.Start();
  EXPECT_TRUE(log.Saw("was damaged"));
  EXPECT_EQ(game.Read("TAZU.db.damaged"), garbage);
  EXPECT_THAT(platform::TakeDataFolderNotices(),
              ElementsAre(platform::DataFolderNotice::kDatabaseSetAside));

  // Progress, user, alert and editor level go to different tables, which shows that the new file
  // has them and accepts rows.
  SaveLevels({{0, 4}});
  game->SaveUserInformation(*hub.user);
  Store().AddAlertInfo({"7"});
  EXPECT_TRUE(Store().GetAlertInfo("7"));
  EXPECT_TRUE(SaveFromEditor("q", "a"));
  game.Restart();
  EXPECT_THAT(*game->GetAllProgress("ada"), ElementsAre(Pointee(FieldsAre("ada", 0, 4, false))));
  EXPECT_THAT(*game->GetSavedCreatedPuzzles(), SizeIs(1));

  // A second damaged file does not take the place of the first.
  game.Quit();
  // The extra letter tells the two damaged files apart, so the checks below can see that neither
  // copy replaced the other.
  game.Write("TAZU.db", garbage + "y");
  game.Start();
  EXPECT_EQ(game.Read("TAZU.db.damaged"), garbage);
  EXPECT_EQ(game.Read("TAZU.db.damaged2"), garbage + "y");
  // The progress saved above was in the file that the test has just overwritten, and the second
  // new file starts without any.
  EXPECT_EQ(game->GetAllProgress("ada"), nullptr);
}

// Damage past the list of tables shows only where it is read. The rest of the file still serves.
TEST_F(Database, ATableThatIsDamagedIsToldOfAndTheFileKeptInPlace) {
  SaveLevels({{0, 4}});
  Store().AddAlertInfo({"7"});
  game.Quit();
  const int page = std::stoi(Sql("pragma page_size"));
  // The root page is where SQLite starts reading a table. Spoiling that page alone makes this
  // table unreadable and leaves the list of tables and the other tables intact.
  const int root =
      std::stoi(Sql("select rootpage from sqlite_master where name = 'PlayerProgressTable'"));
  // If recent changes are still in a write-ahead log, this moves them into the main file and
  // empties the log. Otherwise the bytes edited below might not be the current ones, or the log
  // could hide the damage.
  Sql("pragma wal_checkpoint(truncate)");
  std::string file = game.Read("TAZU.db").value();
  // SQLite numbers pages from 1, so page n starts at (n - 1) times the page size. With pages of
  // 4096 bytes, root page 8 would start at byte 28672. The replacement has the same length, so no
  // other page moves.
  file.replace((root - 1) * page, page, std::string(page, 'x'));
  game.Write("TAZU.db", file);
  game.Start();
  EXPECT_THAT(platform::TakeDataFolderNotices(), IsEmpty()) << "Nothing is read yet.";

  EXPECT_EQ(game->GetAllProgress("ada"), nullptr);
  EXPECT_TRUE(Store().GetAlertInfo("7"));
  EXPECT_THAT(platform::TakeDataFolderNotices(),
              ElementsAre(platform::DataFolderNotice::kDatabaseDamaged));
  EXPECT_FALSE(game.Read("TAZU.db.damaged"));

  // A save that the damage stops has been told of with it, and is not told again.
  SaveLevels({{0, 5}});
  EXPECT_TRUE(log.Saw("Cannot store the progress"));
  EXPECT_THAT(platform::TakeDataFolderNotices(), IsEmpty());
}

TEST_F(Database, ProgressKeepsOneRowAWorldAndOnlyRises) {
  EXPECT_EQ(game->GetAllProgress("ada"), nullptr);
  // World 1 comes three times in one save, with its highest level in the middle, so neither the
  // first nor the last entry can simply win. The save of level 2 that follows must not lower the
  // 4.
  SaveLevels({{1, 3}, {1, 4}, {1, 1}});
  SaveLevels({{1, 2}});
  EXPECT_EQ(game->GetSavedProgress(1, "ada")->Level, 4);
  // A level of -1, for nothing solved, still gets its row when the world has none yet.
  SaveLevels({{1, 6}, {2, -1}});
  game.Restart();
  EXPECT_THAT(*game->GetAllProgress("ada"), ElementsAre(Pointee(FieldsAre("ada", 1, 6, false)),
                                                        Pointee(FieldsAre("ada", 2, -1, false))));

  // Saved past the game, under another player's id, to show that clearing ada's progress leaves
  // bob's row alone.
  Store().SaveUserProgress({{.UserId = "bob", .Level = 9}}, "bob");
  game->ClearUserProgress("ada");
  EXPECT_EQ(Sql("select UserId, Level from PlayerProgressTable"), "bob 9");
}

// Only another program writes such numbers, and what their low bits make would pass for a small
// one: a level past all levels for nothing solved, a world that the game lacks for the first.
TEST_F(Database, ANumberTooLargeForTheGameReadsAsTheNearestThatItHolds) {
  SaveLevels({{0, 49}, {1, 3}, {2, 5}});
  // This is 2^32 - 1, whose low 32 bits read as -1. It must come back as 49, the last level of a
  // world.
  Sql("update PlayerProgressTable set Level = 4294967295 where World = 1");
  // This is 2^32, whose low 32 bits are 0. Cut short it would pass for the first world, so the row
  // is expected to be left out, and only two entries return.
  Sql("update PlayerProgressTable set World = 4294967296 where World = 2");
  EXPECT_THAT(*game->GetAllProgress("ada"), ElementsAre(Pointee(FieldsAre("ada", 0, 49, false)),
                                                        Pointee(FieldsAre("ada", 1, 49, false))));
}

TEST_F(Database, ProgressIsSentOnlyThroughAnOpenGate) {
  support::FakeGate gate;
  SaveLevels({{0, 1}});
  // Changes the entry in memory only. The stored row still says 1, so reading it after each call
  // shows whether that call wrote to the database.
  hub.user->Progress()->front()->Level = 2;
  game->UpdateUserInformation("1_0_2", *hub.user, false);
  EXPECT_EQ(game->GetSavedProgress(0, "ada")->Level, 1);
  // With the gate open the text went to the hub and the row stayed at 1. With it closed the row
  // takes the 2 and the hub gets nothing more.
  gate.closed = true;
  game->UpdateUserInformation("again", *hub.user, true);
  EXPECT_EQ(game->GetSavedProgress(0, "ada")->Level, 2);
  EXPECT_THAT(hub.sent, ElementsAre("1_0_2"));
}

TEST_F(Database, APlayerComesBackAndAFreshUserErasesNothing) {
  // With no stored row the answer is the very object that the hub holds, not a copy. The pointer
  // comparisons below use this to tell a stored player from the fallback.
  EXPECT_EQ(game->GetUserInformation("ada"), hub.user);
  // Too large for 32 bits, so a narrower type on the way to the file or back would change it.
  hub.user->SetMoney(5'000'000'000);
  hub.user->SetCurrentWorld(2);
  hub.user->SetTotalLevelCreated(7);
  (*hub.user->Hints())[HintTypes::FIRSTSTEP] = 2;
  (*hub.user->Hints())[HintTypes{}] = 1;
  game->SaveUserInformation(*hub.user);
  // A second row for the same hint type. Counts of one type are added up on reading, so the 2 from
  // the user and this 3 give 5.
  Store().AddUserHintInfo({.UserId = "ada", .HintType = "FIRSTSTEP", .HintCount = 3});

  // Has the same id but another name, and no money, world or hints set, like a user just made at
  // login. Saving it may raise the created total from 7 to 8, but must not wipe the rest or change
  // the stored name.
  CurrentUser fresh(Gender::Unknown, "Renamed", "ada", "");
  fresh.SetTotalLevelCreated(8);
  game->SaveUserInformation(fresh);

  const auto stored = game->GetUserInformation("ada");
  ASSERT_NE(stored, hub.user);
  EXPECT_EQ(stored->Money(), 5'000'000'000);
  EXPECT_EQ(stored->CurrentWorld(), 2);
  EXPECT_EQ(stored->TotalLevelCreated(), 8);
  EXPECT_EQ(stored->HintCount(HintTypes::FIRSTSTEP), 5);
  EXPECT_EQ(Sql("select Username from UsersInformation"), "Ada");

  // A hint type that the game does not know makes the whole stored player unusable, so the answer
  // falls back to the hub's user.
  Sql("update UserHintInformation set HintType = 'NONSENSE'");
  EXPECT_EQ(game->GetUserInformation("ada"), hub.user);
}

TEST_F(Database, AReplacementThatFailsKeepsTheOldRows) {
  game->SaveOfflineStoreInfo(OfflineStoreInfo{{{HintTypes::FIRSTSTEP, 5, 1}}});
  game->SaveOfflineStoreInfo(OfflineStoreInfo{{{HintTypes::ALLSTEPS, 20, 3}}});
  (*hub.user->Hints())[HintTypes::ALLSTEPS] = 2;
  game->SaveUserInformation(*hub.user);

  for (const std::string table : {"OfflineStoreInformation", "UserHintInformation"}) {
    // An abort raised in a trigger undoes only the insert that fired it. Old rows deleted earlier
    // in the same replacement come back only if the whole transaction is rolled back, which the
    // checks below depend on.
    Sql("create trigger full_" + table + " before insert on " + table +
        " begin select raise(abort, 'disk full'); end");
  }
  game->SaveOfflineStoreInfo(OfflineStoreInfo{{{HintTypes::FIRSTSTEP, 99, 9}}});
  (*hub.user->Hints())[HintTypes::ALLSTEPS] = 9;
  game->SaveUserInformation(*hub.user);

  EXPECT_THAT(game->GetOfflineStoreInfo().Hints,
              ElementsAre(FieldsAre(HintTypes::ALLSTEPS, 20, 3)));
  EXPECT_EQ(Sql("select HintType, HintCount from UserHintInformation"), "ALLSTEPS 2");
}

TEST_F(Database, ListedLevelsBelongToWhoeverSavedThemLast) {
  // A quote and a second statement inside the id. It comes back unchanged only if it is bound as a
  // value and not pasted into the SQL text.
  const std::string id = "1'; drop table Puzzle; --";
  game->SavePuzzles({Level({PuzzleType::CREATED, id, "eve", 4, 12, "q", "a", 1, 2}),
                     Level({PuzzleType::FAVOURITE, "2"})},
                    "ada");
  game->UpdateFavouritePuzzle(id, "ada", true);
  // The level is listed for ada, so bob's call must not touch her favourite mark, which is still
  // true below.
  game->UpdateFavouritePuzzle(id, "bob", false);
  EXPECT_THAT(game->GetAllPuzzlesByType(PuzzleType::CREATED, "ada"),
              ElementsAre(Pointee(
                  FieldsAre(PuzzleType::CREATED, id, "eve", 4, 12, "q", "a", 1, 2, true, ""))));
  // Level 2 was ada's until this save. It now belongs to bob, which leaves her with one.
  game->SavePuzzle({PuzzleType::FAVOURITE, "2"}, "bob");
  EXPECT_THAT(game->GetAllPuzzles("ada"), SizeIs(1));
}

TEST_F(Database, LevelsMadeOfflineWaitUntilTheServerHasNamedThem) {
  ASSERT_TRUE(SaveFromEditor("q1", "a1"));
  ASSERT_TRUE(SaveFromEditor("q2", "a2"));
  EXPECT_EQ(game->CreatedPuzzleQuestion, "");
  EXPECT_EQ(toasts.queued.back(),
            "Level has been saved locally. For challenging or adding puzzle to favourite, please "
            "go online.");

  game.Restart();
  const PuzzleList waiting = *game->GetSavedCreatedPuzzles();
  ASSERT_THAT(waiting, SizeIs(2));
  // The level has no server id yet. A local id of 36 characters stands in for it, and the author
  // is the current user.
  EXPECT_THAT(*waiting[0],
              FieldsAre(PuzzleType::CREATED, "", "ada", 0, 0, "q1", "a1", 2, 0, false, SizeIs(36)));
  EXPECT_NE(waiting[0]->LocalSavedId, waiting[1]->LocalSavedId);

  PuzzleStore lists;
  // This level has no local id, so clearing the list drops it, while the two that still wait for
  // the server stay.
  lists.AddPuzzle(Level({.PuzzleId = "old"}), PuzzleType::CREATED);
  lists.AddPuzzleRange(waiting, PuzzleType::CREATED);
  lists.ClearStore(PuzzleType::CREATED);
  EXPECT_EQ(lists.ListOf(PuzzleType::CREATED), waiting);
  // Both waiting levels have an empty server id, yet a search for the empty id must not return
  // either of them.
  EXPECT_EQ(lists.GetPuzzleById("", PuzzleType::CREATED), nullptr);

  // The server's answers come in reverse order and without the questions, so they can be matched
  // only by the local id, not by position.
  const PuzzleList uploaded = {Level({.PuzzleId = "8", .LocalSavedId = waiting[1]->LocalSavedId}),
                               Level({.PuzzleId = "7", .LocalSavedId = waiting[0]->LocalSavedId})};
  lists.SyncLocalCreatedPuzzles(uploaded);
  game->RemoveSavedCreatedPuzzles(uploaded);
  // The question was never in the answer. It shows that the waiting level itself was given id 8
  // and kept its content.
  EXPECT_EQ(lists.GetPuzzleById("8", PuzzleType::CREATED)->Question, "q2");
  // Only indexes 0 and 1 exist, so the answers were merged into the waiting levels and not added
  // beside them.
  EXPECT_EQ(lists.GetPuzzleByIndex(2, PuzzleType::CREATED), nullptr);
  EXPECT_EQ(game->GetSavedCreatedPuzzles(), PuzzleList{});
  // The levels have server ids now and no longer count as waiting, so this time clearing removes
  // them.
  lists.ClearStore(PuzzleType::CREATED);
  EXPECT_THAT(lists.PuzzleList, IsEmpty());
}

TEST_F(Database, ALevelWithoutAnswerOrAuthorStaysInTheEditor) {
  EXPECT_FALSE(SaveFromEditor("q", ""));
  hub.user = nullptr;
  EXPECT_FALSE(SaveFromEditor("q", "a"));
  EXPECT_THAT(toasts.queued, ElementsAre(kNotSaved, kNotSaved));
  EXPECT_EQ(game->CreatedPuzzleQuestion, "q");
  EXPECT_EQ(Sql("select count(*) from CreatedPuzzlesTable"), "0");
}

TEST_F(Database, GivenUpChallengesWaitForTheirPlayer) {
  EXPECT_FALSE(game->GetAllGivenUpChallenges());
  // Given as challenger and puzzle, with the current user filled in by the game. The next call
  // names the same puzzle and replaces this row, since the puzzle id is the key.
  game->AddGivenUpChallengeInfo({"bob", "1"});
  game->AddGivenUpChallengeInfo({"eve", "1"});
  // Without a challenger nothing is kept, as the reading below finds only eve's entry.
  game->AddGivenUpChallengeInfo({"", "2"});
  // At this level the order is puzzle, challenger, user. The row is bob's, so ada neither sees it
  // nor removes it.
  Store().AddGivenUpChallengeInfo({"3", "eve", "bob"});
  EXPECT_THAT(*game->GetAllGivenUpChallenges(),
              ElementsAre(FieldsAre("eve", "1", CompletedChallenge::Type::GiveUp)));
  game->RemoveAllGivenUpChallengesOfCurrentUser();
  EXPECT_EQ(Sql("select * from GivenUpChallengeInfo"), "3 eve bob");
}

TEST_F(Database, AlertsAndChallengesAreReplacedByTheirKeys) {
  // An alert with an empty id is not stored, so the table later holds only alert 7, with the
  // second of its two versions.
  Store().AddAlertInfo({"", "General"});
  Store().AddAlertInfo({"7", "GiveLife", false});
  Store().AddAlertInfo({"7", "GiveLife", true});
  EXPECT_EQ(Sql("select * from AlertInformation"), "7 GiveLife 1");

  Store().AddChallengeInfo({"ada", "eve", "1"});
  // Replaces the challenge above, although challenger and puzzle differ, because the key is the
  // user's id.
  Store().AddChallengeInfo({"ada", "bob", "2", "q", "a", 10, base::Now(), 1500.5});
  EXPECT_EQ(Sql("select EndTime from ChallengeInformation"), "2026-06-19 12:00:00");
  EXPECT_THAT(Store().GetChallengeInfo("bob", "2"),
              ElementsAre(FieldsAre("ada", "bob", "2", "q", "a", 10, base::Now(), 1500.5)));
  Store().RemoveChallengeInfo("bob", "2");
  EXPECT_THAT(Store().GetChallengeInfo("bob", "2"), IsEmpty());
}

}  // namespace
}  // namespace state
