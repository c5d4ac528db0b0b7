/*
 * Plays both sides of a challenge against a local server and takes pictures of the screens that
 * follow, then of the goals. MeetFriends creates the other players and restarts the game, and the
 * tours that need opponents begin with it. Friends act through their own Player objects and the
 * game's player through the hub, so a tour lets game time pass where one side has to hear of the
 * other. The list of friends stays alive for as long as its tour walks.
 */
#include <list>

#include "gallery.h"
#include "hub/main_app.h"
#include "puzzle/challenge/retry_and_afh_controller.h"
#include "shell/canvas/common_canvas_manager.h"
#include "shell/services/puzzle_state.h"
#include "support/game/board.h"
#include "support/player/player.h"

namespace {

using gallery::Tour;
using gallery::Visit;
using local_server::Player;
using Outcome = records::CompletedChallenge::Type;

const support::GameSetup kSocial{.network = support::Network::kSocial,
                                 .server_data = R"({"purse": {"gems": 500}})"};

// Friends who are online, and known to the game.
std::list<Player> MeetFriends(Visit& game) {
  // A list keeps its elements in place as it grows, so the reference to a player stays good when
  // the next one is added. The size is read before the insertion, which makes the ids friend0,
  // friend1 and friend2, and other steps rely on these.
  std::list<Player> friends;
  for (const std::string name : {"Mia", "Maximilian Featherstonehaugh", "Joanna"}) {
    const std::string id = "friend" + std::to_string(friends.size());
    Player& player = friends.emplace_back(game.server(), id);
    records::VCardInfoStrt card;
    card.m_id = id;
    card.m_nick = name;
    // The card needs the player's address, so this Sync comes before the card is set and another
    // follows it.
    card.m_jid = player.Sync().jid;
    player.jabber.SetVCard(card);
    player.Sync();
  }
  // The restart waits until the last friend has a card, so that the game starts with all of them
  // in place.
  game.Restart();
  game.RunFor(2s);
  return friends;
}

void OpenPicker(Visit& game, const std::string& level) {
  // OnChallengeButton is given no level, so the level, the stake and the request for friends
  // already challenged on it all come before the picker opens.
  shell::PuzzleState().tempPuzzleId = level;
  shell::PuzzleState().SetSelectedBid(10);
  hub::Hub().GetAlreadyChallengedFriends(level);
  game.RunFor(0.1s);
  shell::CommonCanvasManager::Instance().OnChallengeButton();
}

const Tour kLog("challenges-log", kSocial, [](Visit& game) {
  std::list<Player> friends = MeetFriends(game);
  const std::string me = hub::Hub().CurrentUser()->FriendId();
  const records::PuzzleList levels = *friends.front().Levels("TOPRATED");
  int number = 0;
  for (Player& player : friends) {
    const std::string id = "friend" + std::to_string(number);
    // The id is made before number goes up, and the loop below sees the raised value. So friend0
    // challenges on level 0 and is sent levels 1, 2 and 3, while friend1 challenges on level 1 and
    // is sent 2, 3 and 4. The remainder wraps the sent levels round a short list, but this line
    // needs one level for each friend, as at() throws past the end.
    player.Challenge(me, levels.at(number++)->PuzzleId);
    for (int level = 0; level < 3; ++level) {
      const std::string& puzzle = levels.at((level + number) % levels.size())->PuzzleId;
      hub::Hub().SendChallenge(id, puzzle, 1);
      game.RunFor(0.1s);
      player.Accept(me, puzzle);
      // Of the three challenges sent to a friend, the first is accepted and left without a result,
      // the second is reported as a success and the third as given up.
      if (level > 0) player.Report({me, puzzle, level == 1 ? Outcome::Success : Outcome::GiveUp});
    }
  }
  // This is the same level on which friend0 challenged the player above.
  hub::Hub().NotifyChallengeAccepted("friend0", levels.front()->PuzzleId);
  game.Skip(5h + 17min);
  game.Shot("badge", 40s);
  game.Tap("Challenges");
  game.Shot("received");
  for (const char* tab : {"Sent", "Won", "Lost"}) {
    game.Tap(tab);
    game.Shot(tab, 2s);
  }
  game.Back();
  game.Tap("World 1");
  game.Shot("map", 2s);
  game.Tap("ChallengeBlock");
  game.Shot("pop-up-accepted");
  game.Tap("Next");
  game.Shot("pop-up");
  game.Back();
  game.RunFor(0.5s);
  game.Swipe(-0.8f);
  game.Shot("arrow", 2s);
});

const Tour kEmpty("challenges-empty",
                  {.network = support::Network::kSocial,
                   .server_data = R"({"greeting": null, "samples": [], "achievements": [],
                                      "daily_challenges": []})"},
                  [](Visit& game) {
                    game.Tap("Challenges");
                    for (const char* tab : {"Received", "Sent", "Won", "Lost"}) {
                      game.Tap(tab);
                      game.Shot(tab);
                    }
                    game.Back();
                    game.Tap("Goals");
                    game.Shot("goals");
                    game.Back();
                    shell::CommonCanvasManager::Instance().OnChallengeButton();
                    game.Shot("picker");
                  });

const Tour kSend("challenges-send", kSocial, [](Visit& game) {
  std::list<Player> friends = MeetFriends(game);
  const std::string level = friends.front().Levels("TOPRATED")->front()->PuzzleId;
  // friend0 is challenged before the picker opens, so OpenPicker's request for friends already
  // challenged on this level has one to find.
  hub::Hub().SendChallenge("friend0", level, 1);
  OpenPicker(game, level);
  game.Shot("picker", 5s);
  for (int i = 0; i < 3; ++i) game.Tap("ButtonChallenge");
  game.Shot("picked");
  game.Back();

  support::OpenFromList(game, *friends.front().Levels("TOPRATED"));
  shell::CommonCanvasManager::Instance()
      .node()
      .Get<puzzle::RetryAndAFHController>()
      .OpenRetryPanel();
  game.Tap("Ask for help");
  game.Shot("ask-for-help");
  game.Tap("Challenge");
  game.Shot("stakes");
});

const Tour kGoals("goals", {}, [](Visit& game) {
  for (const char* record : {"1_0_0", "1_0_1", "1_0_2"}) hub::Hub().UpdateCurrentUserInfo(record);
  game.RunFor(12s);
  game.Tap("Goals");
  game.Shot("daily");
  game.Tap("Achievements");
  game.Shot("achievements");
  game.Tap("Claim");
  game.Shot("claimed");
});

}  // namespace
