/*
 * Starts the whole game in a GameDriver, gives it stored or received progress, and checks what the
 * world menu and the level map make of it through taps, scrolls and simulated time. The small
 * helpers look their controllers up anew at each call, so they still work after a restart has
 * rebuilt the scene. A test usually sets up progress, opens a map or raises a hub event, lets time
 * run until the animations have ended, and then reads nodes, menu state or stored preferences.
 * Worlds and levels are counted from 0 in code but from 1 in names on screen, so "World 2" is
 * world 1.
 */
#include "scenes/maps/maps.h"
#include <limits>

#include "base/files.h"
#include "engine/render/drawable.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "hub/main_app.h"
#include "puzzle/level/question.h"
#include "shell/canvas/quit_manager.h"
#include "shell/maps/cinematic_manager.h"
#include "shell/maps/level_input_controller.h"
#include "shell/maps/stored_progress.h"
#include "shell/maps/world_animation_player_controller.h"
#include "shell/services/puzzle_state.h"
#include "shell/shell_test.h"
#include "state/app_data.h"
#include "support/fake_network/fake_http.h"
#include "support/game/screen.h"
#include "support/game/shortcuts.h"

namespace shell {
namespace {

using engine::Node;
using testing::ElementsAre;

constexpr const char* kNewWorldAnnounced = R"({"settings": {"is_new_world_available": "true"}})";
// Drags and wheel turns start here, away from the level buttons, because a press that landed on a
// level could open its preview instead.
constexpr engine::Vec2 kInTheSky{640, 560};

WorldAnimationPlayerController& Worlds() { return WorldAnimationPlayerController::OfMenu(); }
LevelInputController& Map() { return *LevelInputController::OfMenu(); }
// Takes the level from the world now on show, so a test has to open the right world first.
// Map().ButtonOf() is used where the world is to be named outright.
Node& Button(int level) { return *Map().levels.at(Map().ShownWorld()).at(level); }
float CameraX() { return Map().node().Position().x; }
// Each call also checks that exactly one of the two models is active, so a world that shows both
// or neither fails the test even if the returned value happens to fit.
bool IsOpen(int world) {
  const auto& models = Worlds().AvailableWorlds.at(world);
  EXPECT_NE(models.LockedModel->Active(), models.UnlockedModel->Active());
  return models.UnlockedModel->Active();
}

// Calls the button's handler instead of tapping, so the world need not be scrolled into view. The
// state changes before the map has settled, hence the further 0.6 s before a test measures
// positions or taps.
void OpenMap(GameDriver& game, int world = 0) {
  Buttons().OnWorldButton(world);
  game.RunUntil([] { return State() == MenuState::SelectPuzzle; });
  game.RunFor(0.6s);
}

// Position runs from 0 to 1 over the strip: World 1 is reached at 0, World 3 at 2/3 and the new
// world's teaser at 1. The frame lets the strip take up its new place before the next tap looks
// for a target.
void ScrollWorlds(GameDriver& game, float position) {
  engine::FindByName("WorldStrip")->Get<ui::ScrollView>().SetHorizontalNormalizedPosition(position);
  game.Frame();
}

// One letter a level: solved, next or locked, by its looks.
std::string Looks(int world, int from, int to) {
  std::string looks;
  for (int level = from; level <= to; ++level) {
    const auto& mesh = Map().ButtonOf(world, level)->Child(1).Get<render::MeshRenderer>().mesh;
    // Mind which mesh is which: a solved level wears CurrentMesh and the next one to play wears
    // DoneMesh. With ten levels solved, levels 8 and 9 give 's', level 10 gives 'n', and whatever
    // has another mesh counts as locked.
    looks += mesh == Map().CurrentMesh[world] ? 's' : mesh == Map().DoneMesh[world] ? 'n' : 'l';
  }
  return looks;
}

// The list is filled before the event is raised, so a listener that reads the list instead of the
// event's argument finds the challenge there too.
void ReceiveChallenge() {
  auto challenge = std::make_shared<records::ChallengeInfo>();
  challenge->Challengers.push_back({.FbId = "ann"});
  hub::Hub().ReceivedChallengeList.push_back(challenge);
  hub::Hub().OnNewChallengeReceived.Raise(challenge);
}

TEST(WorldMap, ALockedWorldOpensNothingAndSaysWhyOnlyBehindAnotherLock) {
  GameDriver game({.network = Network::kOffline});
  EXPECT_TRUE(IsOpen(0));
  EXPECT_FALSE(IsOpen(1) || IsOpen(2));
  EXPECT_EQ(game.TextOf("Counter"), "0/50");

  ScrollWorlds(game, 2.f / 3);
  game.Tap("World 3");
  game.RunUntilShown("Please clear previous world first.");
  // The wait lets the first toast go, so that the empty toast checked below speaks for the tap on
  // World 2 alone.
  game.RunFor(2s);
  EXPECT_EQ(State(), MenuState::SelectWorld);

  // World 1 is open but unfinished, so World 2 is the next lock in line and its tap gives no
  // message. World 3 stood behind World 2's lock, which is why its tap was explained.
  game.UnlockLevels(0, 3);
  game.Tap("World 2");
  game.RunFor(1s);
  EXPECT_EQ(game.TextOf("Toast"), "");
  EXPECT_EQ(State(), MenuState::SelectWorld);
}

// Open or locked, and the levels solved, of each world after a start on these stored rows.
TEST(WorldMap, NoStoredRowsShowAWorldLockedBesideALaterOneSolved) {
  // Stored levels count from 0 and the counter shows one more, held between 0 and 50: a row of 3
  // reads 4, -5 reads 0 and 52 reads 50. The largest int checks that adding that one does not
  // overflow.
  constexpr int kMost = std::numeric_limits<int>::max();
  const struct {
    std::vector<std::pair<int, int>> rows;
    // Per world an 'o' or 'l', then the solved count if the world has a row. A row opens its own
    // world and those before it, so {1, 5} gives a bare 'o' for world 0. Finishing a world does
    // not open the next by itself, and rows for worlds 3 and 7, beyond the last, open nothing.
    const char* shown;
  } cases[] = {
      {{{0, 10000}, {1, 9999}}, "o50 o50 l"},
      {{{0, -5}, {1, 3}}, "o0 o4 l"},
      {{{0, 49}, {1, -7}, {2, 52}}, "o50 o0 o50"},
      {{{0, kMost}, {3, 5}, {7, 1}}, "o50 l l"},
      {{{1, 5}}, "o o6 l"},
  };
  GameDriver game({.network = Network::kOffline});
  for (const auto& [rows, shown] : cases) {
    SCOPED_TRACE(shown);
    records::CurrentUser& user = *hub::Hub().CurrentUser();
    // One driver serves all the cases, so rows left from the case before would mix with the new
    // ones unless they are cleared first.
    PuzzleState().ClearUserProgress(user.FriendId());
    auto progress = std::make_shared<records::ProgressList>();
    for (const auto& [world, level] : rows) {
      progress->push_back(std::make_shared<records::PlayerProgressInfo>(
          records::PlayerProgressInfo{user.FriendId(), world, level}));
    }
    user.SetProgress(progress);
    PuzzleState().SaveUserProgress(user);
    // The restart makes the menu build itself from the stored rows, not from what the running game
    // still holds in memory.
    game.Restart();
    std::string seen;
    for (int world = 0; world < 3; ++world) {
      if (world > 0) seen += ' ';
      seen += IsOpen(world) ? 'o' : 'l';
      const std::string& counter = Worlds().WorldCounterText[world]->text;
      if (StoredLevel(world)) seen += counter.substr(0, counter.find('/'));
    }
    EXPECT_EQ(seen, shown);
  }
}

TEST(WorldMap, CountsSolvedLevelsGlidesToTheHighestWorldAndAnswersOneTapAtATime) {
  GameDriver game({.network = Network::kOffline});
  // Progress in world 1 implies that world 0 is finished, which is why its counter reads 50/50
  // below.
  game.UnlockLevels(1, 10);
  game.RunFor(1s);
  EXPECT_EQ(Worlds().WorldCounterText[0]->text, "50/50");
  EXPECT_EQ(Worlds().WorldCounterText[1]->text, "10/50");
  EXPECT_NEAR(game.PointOf("World 2").x, 640, 40);

  hub::Hub().CurrentUser()->SetCurrentWorld(1);
  hub::Hub().OnPlayerProgressReceived.Raise();
  EXPECT_EQ(PuzzleState().unlockedWorld, 1);

  // The second tap falls while the first one's clip is still playing and has to be dropped. The
  // world number therefore ends at 1, which is World 2, and not at 0.
  game.Tap("World 2");
  game.Tap("World 1");
  EXPECT_EQ(State(), MenuState::SelectWorld) << "The tap's clip plays out first.";
  game.RunFor(2s);
  EXPECT_EQ(State(), MenuState::SelectPuzzle);
  EXPECT_EQ(MenuController::Instance().worldNum(), 1);
}

TEST(WorldMap, ShowsAWorldBeingUnlockedOnceAndToleratesOnePastTheLast) {
  GameDriver game({.network = Network::kOffline});
  OpenMap(game);
  // The new row is stored while the level map is open, and the animation is asked for before going
  // back. The world menu then has to show the lock for a while longer: still closed after 0.5 s,
  // open 2 s later.
  support::StoreProgressUpTo(1, 0);
  Worlds().PlayUnlockAnimation(1);
  game.Back();
  game.RunFor(0.5s);
  EXPECT_FALSE(IsOpen(1));
  game.RunFor(2s);
  EXPECT_TRUE(IsOpen(1));
  EXPECT_EQ(Worlds().WorldCounterText[0]->text, "50/50");
  // Back at 0, the request has been used up, so the next visit to the world menu does not play the
  // unlocking again.
  EXPECT_EQ(PuzzleState().UnlockedWorldForUnlockAnimation, 0);

  OpenMap(game);
  support::StoreProgressUpTo(3, 0);
  // World 3 is one past the last, whose index is 2. Both fields get the same value, and the menu
  // has to come to rest on World 3 instead of reaching for a fourth.
  PuzzleState().UnlockedWorldForUnlockAnimation = hub::Hub().HighestUnlockedWorld = 3;
  game.Back();
  hub::Hub().OnUnlockWorld.Raise();
  game.RunFor(1s);
  EXPECT_TRUE(IsOpen(2));
  EXPECT_NEAR(game.PointOf("World 3").x, 640, 40);
}

// Taps the teaser of a world that the server has announced, and waits for its notice.
void ShowNewWorldNotice(GameDriver& game) {
  game.RunFor(1s);
  ScrollWorlds(game, 1);
  game.Tap("New World");
  game.RunUntilShown("A new world!");
}

TEST(WorldMap, TheNewWorldNoticeOpensItsLinkOnlyOnYes) {
  GameDriver game({.server_data = kNewWorldAnnounced});
  ShowNewWorldNotice(game);
  // Going back counts as declining: the notice closes and no link is opened.
  game.Back();
  EXPECT_TRUE(game.links.opened.empty());

  game.Tap("New World");
  game.Tap("Yes");
  EXPECT_THAT(game.links.opened, ElementsAre(state::AppData::GameUpdateUrl));

  // The announcement is still known, but without a connection the teaser answers with the network
  // message instead of the notice.
  game.network.SetReachable(false);
  game.Tap("New World");
  game.RunUntilShown("Cannot connect to internet.");
  game.Back();
  // OpenMap() waits for the level map to appear, so ending on it also requires that the worlds
  // still respond once both dialogs are gone.
  OpenMap(game);
}

TEST(WorldMap, AQuestionThatPutsTheNewWorldNoticeAsideLeavesTheWorldsOpen) {
  GameDriver game({.server_data = kNewWorldAnnounced});
  ShowNewWorldNotice(game);
  Canvas().ConfirmDialog().ShowCustomMessage("Migrate data", "Move?", nullptr);  // As the hub asks.
  game.Tap("No");
  EXPECT_TRUE(game.links.opened.empty());

  // "No" answered the question, and the notice itself never got an answer. Whatever the notice
  // held up must be released all the same, so this goes through a real tap on the world and not
  // through OpenMap().
  ScrollWorlds(game, 0);
  game.Tap("World 1");
  game.RunFor(2s);
  EXPECT_EQ(State(), MenuState::SelectPuzzle);
}

TEST(LevelMap, ShowsProgressAndKeepsTheCameraOnThePath) {
  GameDriver game({.network = Network::kOffline});
  game.UnlockLevels(0, 10);
  OpenMap(game);
  EXPECT_EQ(Looks(0, 8, 12), "ssnll");
  // Levels stand 5.5 units apart and the camera rests 5 units short of the level it shows: 5.5 *
  // 10 - 5 = 50 for level 10.
  EXPECT_FLOAT_EQ(CameraX(), 50);
  EXPECT_TRUE(Map().world[0]->FindChild("panel12") && !Map().world[0]->FindChild("panel13"));

  // Pulling to the right moves the camera left. While the finger is down the camera may pass its
  // resting ends by a little, to -11 on the left and 279.5 on the right; after the release it
  // springs back to -5 or 274.
  for (const auto& [pull, limit, rest] :
       {std::tuple(20000.f, -11.f, -5.f), {-20000, 279.5f, 274}}) {
    game.Press(kInTheSky);
    game.MoveTo(kInTheSky + engine::Vec2(pull, 0));
    EXPECT_FLOAT_EQ(CameraX(), limit);
    game.Release();
    game.RunFor(2s);
    EXPECT_NEAR(CameraX(), rest, 0.01f);
  }

  game.UnlockLevels(1, 0);
  OpenMap(game);
  EXPECT_EQ(Looks(0, 48, 49), "ss");
  // Level 49 is the last, so a request for 50 is held to it and the camera stops at 5.5 * 49 - 5 =
  // 264.5.
  Map().MoveToPosition(50);
  game.RunFor(0.6s);
  EXPECT_FLOAT_EQ(CameraX(), 5.5f * 49 - 5);
}

TEST(LevelMap, TheWheelMovesALevelANotchAndStopsAtTheEnds) {
  GameDriver game({.network = Network::kOffline});
  game.UnlockLevels(0, 10);
  OpenMap(game);
  const float start = CameraX();
  // Negative notches lead on to higher levels, 5.5 units each: from 50 two of them reach 61, and
  // one positive notch then returns to 55.5.
  game.Scroll(kInTheSky, -2);
  game.RunFor(0.5s);
  EXPECT_NEAR(CameraX(), start + 2 * 5.5f, 0.01f);
  game.Scroll(kInTheSky, 1);
  game.RunFor(0.5s);
  EXPECT_NEAR(CameraX(), start + 5.5f, 0.01f);

  // However hard it is turned, the camera stays on the path.
  for (const auto& [notches, end] : {std::pair(1000.f, -5.f), {-1000, 274}}) {
    game.Scroll(kInTheSky, notches);
    game.RunFor(1s);
    EXPECT_NEAR(CameraX(), end, 0.01f);
  }

  // The wheel takes over from a glide to a level.
  Map().MoveToPosition(40);
  game.Scroll(kInTheSky, 1);
  game.RunFor(0.5s);
  const float wheeled = CameraX();
  // The loop above left the camera at the right end, 274, and level 40 would bring it to 215.
  // Being more than 20 units away from there shows that the glide was given up, and the second
  // wait shows that it does not resume.
  EXPECT_GT(std::abs(wheeled - (5.5f * 40 - 5)), 20);
  game.RunFor(0.5s);
  EXPECT_FLOAT_EQ(CameraX(), wheeled);

  // A finger on the map takes over from the wheel.
  game.Scroll(kInTheSky, 10);
  game.Press(kInTheSky);
  // Much of the ten notches' travel is still to come at this moment. The press has to stop it on
  // the spot, not merely once the finger starts to drag.
  const float held = CameraX();
  game.RunFor(0.5s);
  EXPECT_FLOAT_EQ(CameraX(), held);
  game.Release();
}

TEST(LevelMap, OnlyATapOnAnOpenLevelLeadsToItsPreview) {
  GameDriver game({.network = Network::kOffline});
  game.UnlockLevels(0, 12);
  OpenMap(game);
  const auto preview_is_open = [] { return MenuController::Instance().isFriendsPanelActive(); };

  // With twelve levels solved, 12 is the next to play and 13 is locked, so this tap must lead
  // nowhere.
  game.Tap(Button(13));
  // TapPoint() has no value when a level cannot be tapped, so value() breaks the test off instead
  // of pressing at some meaningless point.
  const engine::Vec2 next_level = support::TapPoint(Button(12)).value();
  game.Press(next_level);
  // Moving 12 pixels away turns the press into a drag, and coming back to the starting point must
  // not turn it into a tap again.
  game.MoveTo(next_level + engine::Vec2(12, 0));
  game.MoveTo(next_level);
  game.Release();
  game.RunFor(2s);
  EXPECT_FALSE(preview_is_open());

  // A panel that is stacked but hidden does not hold the map up.
  Canvas().commonPanelStack.Push(*Canvas().UserInfoPanel);
  game.Tap(Button(12));
  // The preview follows the tap after about 0.75 s, so a check made straight after a tap would
  // find it closed.
  EXPECT_NEAR(game.RunUntil(preview_is_open).count(), 0.75f, 0.06f);
  EXPECT_EQ(PuzzleState().selectedPuzzle->PuzzleId, "W-0P-12");
  // The tap on the locked level and the aborted press earlier in this test must not have been
  // reported as clicks.
  EXPECT_EQ(game.analytics.Count("World Level_Click"), 1);

  // While the preview is open the map ignores drags. The comparison is exact because the camera
  // must not move at all.
  const float before = CameraX();
  game.Press({100, 400});
  game.MoveTo({30, 400});
  EXPECT_EQ(CameraX(), before);
}

TEST(LevelMap, ATapWhileTheMapGlidesOpensTheLevelThatWasPressed) {
  // A press and release with no frame run between them has to work as well as one that is held
  // while the map slides on for a few frames.
  for (const int held_frames : {0, 1, 3}) {
    SCOPED_TRACE(held_frames);
    GameDriver game({.network = Network::kOffline});
    game.UnlockLevels(0, 30);
    OpenMap(game);
    Map().MoveToPosition(0);
    game.RunFor(0.05s);

    // Searches down from level 29 for the highest level that can be tapped, then aims one below
    // it. The map is gliding towards level 0, so levels slide to the right on screen and the
    // outermost one could leave it during the press.
    int aimed = 29;
    while (!support::TapPoint(Button(aimed))) --aimed;
    game.Press(support::TapPoint(Button(--aimed)).value());
    for (int frame = 0; frame < held_frames; ++frame) game.Frame();
    game.Release();
    game.RunFor(1s);
    // An assertion, since the next line goes through this pointer and would crash on a null one.
    ASSERT_TRUE(PuzzleState().selectedPuzzle);
    EXPECT_EQ(PuzzleState().selectedPuzzle->PuzzleId, "W-0P-" + std::to_string(aimed));
  }

  // Nor does one whose finger the map has slid out from under.
  GameDriver game({.network = Network::kOffline});
  game.UnlockLevels(0, 30);
  OpenMap(game);
  game.Press(support::TapPoint(Button(29)).value());
  // Here the glide starts after the press, so the level leaves the finger behind, and the release
  // must not open it or the level that has come underneath.
  Map().MoveToPosition(0);
  game.RunFor(0.1s);
  game.Release();
  game.RunFor(1s);
  EXPECT_FALSE(MenuController::Instance().isFriendsPanelActive());
}

TEST(LevelMap, GrowsWhenEditorsLevelsArriveAndSurvivesOddProgress) {
  GameDriver game({.network = Network::kOffline});
  OpenMap(game);
  game.Tap(Button(0));
  game.RunFor(1s);
  game.Back();
  EXPECT_EQ(game.analytics.Count("First time W1 level 1 click"), 1);

  // All three slots share one record, which is enough because only their number matters here:
  // world 0 grows from 50 to 53 levels, and level 52 becomes the next to play.
  hub::Hub().editorsChoicePuzzles.at(0).assign(3, std::make_shared<records::PuzzleInfo>());
  support::StoreProgressUpTo(0, 52);
  hub::Hub().OnPlayerProgressReceived.Raise();
  game.RunFor(1s);
  EXPECT_EQ(Looks(0, 50, 52), "ssn");
  EXPECT_TRUE(support::TapPoint(Button(52)));

  PuzzleState().ClearUserProgress(hub::Hub().CurrentUser()->FriendId());
  support::StoreProgressUpTo(0, -7);
  hub::Hub().OnPlayerProgressReceived.Raise();
  // A negative level counts as no progress at all, so level 0 is the next one. No time is run
  // first: the looks have to be right as soon as the event has been raised.
  EXPECT_EQ(Looks(0, 0, 1), "nl");

  // Progress may be announced while nobody is signed in. The handler must cope with the null user
  // and leave the map as it was.
  hub::Hub().SetCurrentUser(nullptr);
  hub::Hub().OnPlayerProgressReceived.Raise();
  EXPECT_EQ(Looks(0, 0, 1), "nl");
}

TEST(LevelMap, AChallengeBlocksTheNextLevelOfTheHighestWorldOnly) {
  GameDriver game({.network = Network::kOffline});
  game.UnlockLevels(1, 5);
  OpenMap(game, 1);
  ReceiveChallenge();
  const Node* block = engine::FindByTag(kChallengeBlockTag);
  ASSERT_TRUE(block);
  // Five levels of world 1 are solved, so level 5 is the next to play. The block stands in its
  // place, takes the taps meant for it, and the level itself is tagged as locked.
  EXPECT_FLOAT_EQ(block->Position().x, Map().ButtonOf(1, 5)->Position().x);
  EXPECT_EQ(Map().ButtonOf(1, 5)->tag, kLevelLockedTag);
  EXPECT_FALSE(support::TapPoint(Button(5)));
  EXPECT_TRUE(game.CanTap("ChallengeBlock"));

  game.Back();
  OpenMap(game, 0);
  EXPECT_FALSE(engine::FindByTag(kChallengeBlockTag));
  game.Back();
  OpenMap(game, 1);
  // Coming back to the world must put up one block again, not add another to one left from the
  // earlier visit.
  EXPECT_EQ(engine::FindAllByTag(kChallengeBlockTag).size(), 1u);

  // The level that the block lets go of stays locked for a player who has not come so far.
  PuzzleState().ClearUserProgress(hub::Hub().CurrentUser()->FriendId());
  hub::Hub().ClearReceivedChallengeList();
  hub::Hub().OnPlayerProgressReceived.Raise();
  EXPECT_FALSE(engine::FindByTag(kChallengeBlockTag));
  EXPECT_EQ(Map().ButtonOf(1, 5)->tag, kLevelLockedTag);
}

std::string SomePicture() { return render::EncodePng(render::Image(4, 4, engine::kBlack)); }

// The returned reference stays good while more guests are added, because the list holds shared
// pointers and only those move when it grows. Indexing creates entries that are missing, so a test
// can also add guests to levels that the map does not have.
records::LevelScreenPlayerProgress& AddGuest(int level, const std::string& name) {
  auto& players = hub::Hub().PlayerProgressForLevelScreen[0][level];
  return *players.emplace_back(std::make_shared<records::LevelScreenPlayerProgress>(
      records::LevelScreenPlayerProgress{.Name = name, .GuestId = name + "@guest.game.example"}));
}

// A slot takes its player's id as its name once it has a picture to show; until then it adds an
// empty string. So the result tells both how many slots there are and which of them are filled.
std::vector<std::string> MarkerNames() {
  std::vector<std::string> names;
  for (const Node* slot : engine::FindAllByTag(kFriendProgressTag)) {
    names.push_back(slot->name.substr(0, slot->name.find('@')));
  }
  return names;
}

TEST(FriendMarkers, ShowThreePlayersALevelOnceAndOpenTheirProfiles) {
  GameDriver game;
  // Drops the players that the start may have brought, so that the markers counted below belong to
  // these guests alone.
  hub::Hub().PlayerProgressForLevelScreen.clear();
  for (const char* name : {"ann", "bob", "cy", "dee"}) {
    AddGuest(1, name).AvatarImage = records::MakeImageBytes(SomePicture());
  }
  // A world without editors' levels ends at level 49, so players at -1 and 50 have no button to
  // stand at and must be passed over.
  for (const int outside : {-1, 50}) AddGuest(outside, "nowhere");
  OpenMap(game);
  // Opening the map has already placed the markers. A second announcement must refresh them, not
  // add another set, and the fourth guest stays out in either case.
  hub::Hub().OnPlayerProgressReceived.Raise();
  EXPECT_THAT(MarkerNames(), ElementsAre("ann", "bob", "cy"));

  game.Tap("bob@guest.game.example");
  game.RunUntilShown("bob");
  game.Back();

  // A reused marker keeps nothing of those it showed.
  for (const auto& player : hub::Hub().PlayerProgressForLevelScreen[0][1]) player->AvatarImage = {};
  hub::Hub().OnPlayerProgressReceived.Raise();
  EXPECT_THAT(MarkerNames(), ElementsAre("", "", ""));
}

TEST(FriendMarkers, RetryADownloadAndCacheOnlyPictures) {
  GameDriver game({.network = Network::kOffline});
  support::FakeHttp http;
  AddGuest(0, "ann").ImageUrl = "http://pictures.example/ann.png";
  AddGuest(0, "bob").ImageUrl = "http://pictures.example/bob.png";
  OpenMap(game);
  EXPECT_THAT(MarkerNames(), ElementsAre("", ""));

  // Served only now, after the map's first requests have failed, so the pictures can only come
  // from a retry. The second body is no image: its marker stays empty and nothing may be written
  // to the cache for it.
  http.Serve("http://pictures.example/ann.png", SomePicture());
  http.Serve("http://pictures.example/bob.png", "<html>");
  game.RunFor(2.1s);
  EXPECT_THAT(MarkerNames(), ElementsAre("ann", ""));
  const std::string cache = state::AppData::LEVEL_SCREEN_PLAYER_DP_DIRECTORY();
  EXPECT_TRUE(base::FileExists(cache + "/ann.png"));
  EXPECT_FALSE(base::FileExists(cache + "/bob.png"));
}

TEST(FriendMarkers, AFriendsPictureIsTakenWhenTheirCardHasBroughtIt) {
  GameDriver game({.network = Network::kOffline});
  const auto ann =
      std::make_shared<records::Friend>(records::Gender::Unknown, "Ann", "ann", "ann@game.example");
  hub::Hub().FriendStore.AddFriend(ann);
  auto& players = hub::Hub().PlayerProgressForLevelScreen[0][0];
  // This record has no picture address, only the id of a friend, so there is nothing to download
  // and the marker has to wait for the friend's own picture.
  players.push_back(std::make_shared<records::LevelScreenPlayerProgress>(
      records::LevelScreenPlayerProgress{.Name = "Ann", .JabberId = "ann@game.example"}));
  OpenMap(game);
  EXPECT_THAT(MarkerNames(), ElementsAre(""));

  ann->SetAvatarImage(records::MakeImageBytes(SomePicture()));  // As her card does.
  game.RunFor(1.1s);
  EXPECT_THAT(MarkerNames(), ElementsAre("ann"));
  EXPECT_EQ(players[0]->AvatarImage, ann->AvatarImage());
}

TEST(FriendMarkers, LeaveWithThePlayerWhoLogsOut) {
  GameDriver game({.network = Network::kSocial});
  OpenMap(game);
  // The social start brings friends of its own. Without this check the empty list at the end would
  // prove nothing.
  EXPECT_FALSE(MarkerNames().empty());
  game.Back();

  game.Tap("Settings");
  game.Tap("Logout");
  game.Tap("Yes");
  game.network.SetReachable(false);  // So the guest who comes next plays on the device alone.
  game.RunUntil([] { return State() == MenuState::SelectWorld; });
  OpenMap(game);
  EXPECT_THAT(MarkerNames(), testing::IsEmpty());
}

TEST(Cinematic, PlaysOnceOverAMapThatTakesNeitherTapsNorTheBackKey) {
  // Turning seasoned off, as both cinematic tests do, makes a world open with its cinematic; the
  // other tests keep the default and go straight to the map.
  GameDriver game({.network = Network::kOffline, .seasoned = false});
  game.Tap("World 1");
  game.RunUntil([] { return Canvas().IsCinematicPlaying; });
  EXPECT_NEAR(game.RunUntil([&] { return game.CanTap("Skip"); }).count(), 0.3f, 0.05f);
  EXPECT_FALSE(game.CanTap("Goals") || game.CanTap("Gems"));
  game.Back();
  // Works out the point from the map's camera, because TapPoint() gives none for a level that is
  // covered. The preference still being 0 then shows that neither the back key nor the tap ended
  // the cinematic.
  game.TapAt(Map().node().Get<engine::Camera>().WorldToScreen(Map().ButtonOf(0, 0)->Position()));
  EXPECT_EQ(Preferences().GetInt("Cinematic_0"), 0);

  game.RunUntil([] { return !Canvas().IsCinematicPlaying; });
  EXPECT_EQ(State(), MenuState::SelectPuzzle);
  EXPECT_FALSE(MenuController::Instance().isFriendsPanelActive());
  EXPECT_EQ(Preferences().GetInt("Cinematic_0"), 1);

  // The mark is kept in the preferences, so it has to hold after a restart as well.
  game.Restart();
  OpenMap(game);
  EXPECT_FALSE(Canvas().IsCinematicPlaying);
}

TEST(Cinematic, SkippingMarksItSeenButBeingInterruptedDoesNot) {
  GameDriver game({.network = Network::kOffline, .seasoned = false});
  game.UnlockLevels(1, 0);
  OpenMap(game, 1);
  auto& manager = *engine::OnMainCamera<CinematicManager>();
  // Disabling the component cuts the cinematic short. The hidden buttons must come back at once,
  // but the preference stays 0 so that the player can still see it later.
  manager.SetEnabled(false);
  game.Frame();
  EXPECT_FALSE(Canvas().IsCinematicPlaying || game.CanTap("Skip"));
  EXPECT_TRUE(game.CanTap("Goals") && game.CanTap("Gems"));
  EXPECT_EQ(Preferences().GetInt("Cinematic_1"), 0);

  manager.SetEnabled(true);
  manager.PlayCinematic(false);
  game.Tap("Skip");
  EXPECT_FALSE(Canvas().IsCinematicPlaying);
  EXPECT_EQ(Preferences().GetInt("Cinematic_1"), 1);
  EXPECT_TRUE(game.CanTap("Goals") && game.CanTap("Gems"));
}

TEST(SavedLevelList, ShowsAPictureOrElseANumberAndATapChoosesTheLevel) {
  GameDriver game({.network = Network::kOffline});
  for (int level = 0; level < 3; ++level) PuzzleState().SavePuzzleToFile("level");
  base::CreateFolders(game.DataFolder() + "/LevelImages");
  // Picture files count from 0, so 1.png belongs to the second of the three saved levels. That row
  // shows the picture and has no caption, while the others fall back to their numbers, 1 and 3.
  base::ReplaceFile(game.DataFolder() + "/LevelImages/1.png", SomePicture());
  const Node& list = scenes::BuildSavedLevelList(Canvas().node());
  game.RunFor(1s);

  std::vector<std::string> captions;
  for (const ui::Button* button : list.FindAllBelow<ui::Button>()) {
    // The list may hold other buttons too, so only those named as saved levels are collected.
    if (button->node().name == "SavedLevel") captions.push_back(button->Text());
  }
  EXPECT_THAT(captions, ElementsAre("1", "", "3"));
  game.Tap("3");
  EXPECT_EQ(puzzle::Question::currentLevel, 2);
}

}  // namespace
}  // namespace shell
