/*
 * Changes the conditions around the game: pauses, clock, window, frame time, network and server,
 * and what the server, a table or a friend sends. Two flags record whether the server runs and
 * whether it is in maintenance, and the pushes return early while it is stopped. The flags change
 * only through the two switches, which Mend also uses, so they stay in step with the calls made to
 * the game. The network's state is instead read from the game each time it is flipped.
 */
#include "monkey/surroundings.h"

#include <fmt/core.h>

#include "base/log.h"
#include "engine/scene/stage.h"
#include "hub/main_app.h"
#include "hub/table/vonsk_demo_game.h"
#include "records/deep_link_data.h"
#include "support/player/player.h"

namespace monkey {
namespace {

using base::Milliseconds;
using engine::Vec2;

// From one second to 40 days, so that timers of very different lengths can run out. The type is
// given because the literals differ in theirs, and the list could not be deduced.
Milliseconds SomeTime(Dice& dice) {
  return dice.OneOf<Milliseconds>({1s, 20s, 45s, 6min, 21min, 3h, 25h, 24h * 40});
}

}  // namespace

void Surroundings::Pause() {
  game_.SetPaused(true);
  game_.Skip(SomeTime(dice_));
  // Set while the game is still paused, so that the link is waiting when it resumes.
  if (dice_.OneIn(3)) base::Use<platform::PendingDeepLink>().Set(SomeLink());
  game_.SetPaused(false);
}

void Surroundings::Restart() {
  // Read before quitting and applied again after the start, so that an outage outlasts the
  // restart.
  const bool online = game_.network.IsReachable();
  game_.Quit();
  // Cleared when no link is drawn, or the one from an earlier restart would be used again.
  game_.setup.deep_link = dice_.OneIn(4) ? SomeLink() : "";
  game_.Start();
  game_.network.SetReachable(online);
  if (!dice_.OneIn(4)) game_.RunFor(6s);  // Past the logo.
}

void Surroundings::JumpClock() {
  const Milliseconds time = SomeTime(dice_);
  // Half of the jumps skip time, which only goes forward; a quarter move the date ahead and a
  // quarter move it back.
  dice_.OneIn(2) ? game_.Skip(time) : game_.ShiftDate(dice_.OneIn(2) ? time : -time);
}

void Surroundings::ResizeWindow() {
  // The shapes reach from 4:3 (1024 by 768) to 7:3 (1680 by 720).
  engine::Stage::Current().screen_size =
      dice_.OneOf<Vec2>({{1280, 720}, {854, 480}, {1920, 1080}, {1024, 768}, {1680, 720}});
}

void Surroundings::ChangePace() {
  // Repeated entries serve as weights: 5 frames a second comes up three times in eight. A frame
  // lasts from about 17 ms at 60 to 250 ms at 4.
  game_.frame_time = 1s / dice_.OneOf({60.f, 20.f, 10.f, 10.f, 5.f, 5.f, 5.f, 4.f});
}

void Surroundings::SwitchNetwork() { game_.network.SetReachable(!game_.network.IsReachable()); }

void Surroundings::SwitchServer() {
  server_runs_ = !server_runs_;
  // Cleared in both directions, so a server that starts again counts as out of maintenance.
  in_maintenance_ = false;
  server_runs_ ? game_.StartServer() : game_.StopServer();
}

void Surroundings::SwitchMaintenance() {
  if (!server_runs_) return;
  in_maintenance_ = !in_maintenance_;
  game_.server().SetMaintenance(in_maintenance_);
}

// The server comes first, because maintenance cannot be switched while it is stopped. Starting it
// clears the maintenance flag, so the second step acts only on a server that was already running.
// The network returns to the state it had when this object was built, which may be out of reach.
void Surroundings::Mend() {
  if (!server_runs_) SwitchServer();
  if (in_maintenance_) SwitchMaintenance();
  game_.network.SetReachable(usually_online_);
}

void Surroundings::PushFromServer() {
  if (!server_runs_) return;
  local_server::LocalServer& server = game_.server();
  // Three of the six values fall to the default, so half of these pushes set the lives.
  switch (dice_.Below(6)) {
    case 0:
      return server.Announce(
          {.message = "Hello", .message_type = dice_.OneOf({"DEFAULT", "DAILY_REWARD"})});
    case 1:
      return server.Announce({.message = "Look",
                              .heading = "News",
                              .message_type = "URL",
                              .url = SomeLink(),
                              .url_type = dice_.OneOf({"INGAME", "OUTGAME"})});
    case 2:
      return dice_.OneIn(2) ? server.RequestPost("I won!") : server.AskToMigrate("Move?");
    default:
      return server.SetLives(dice_.OneOf({0, 1, 5, 5, 5}));
  }
}

void Surroundings::PushFromTable() {
  // The order matters: the app is tested before the user, and the user before the address that is
  // read from it below.
  if (!server_runs_ || !hub::MainApp::m_mainApp || !hub::Hub().CurrentUser() ||
      !hub::Hub().CurrentUser()->FriendJid()) {
    return;
  }
  const std::string me = hub::Hub().CurrentUser()->FriendJid()->BareJid().Str();
  // Half of the pushes concern the player of this game, the others somebody else.
  const std::string player = dice_.OneOf({me, std::string("bob@game.example")});
  const int seat = dice_.Below(6);
  // Called on the spot, so only the chosen case makes its draws. The return type is spelled out
  // because some cases return a literal and others a string.
  const std::string query = [&]() -> std::string {
    switch (dice_.Below(18)) {
      case 0:
        return fmt::format(
            "<query xmlns='zarbo:iq:tableinfo'><maxplayers>5</maxplayers><potvalue>{}</potvalue>"
            "<tablestate>waiting_bet</tablestate><current index='{}'/></query>",
            dice_.OneOf({"0", "1000", "x"}), seat);
      case 1:
        return fmt::format(
            "<query xmlns='zarbo:iq:updateseat'><seat index='{}' event='{}'><player>{}</player>"
            "<name>Pat</name><money>500</money></seat></query>",
            seat, dice_.OneOf({"join", "watch", "getchips"}), player);
      // The last amount is the smallest signed 64-bit number, whose negation does not fit the
      // type; "x" and the empty text are no numbers at all.
      case 2:
        return fmt::format(
            "<query xmlns='zarbo:iq:broadcast:turn'><player>{}</player>"
            "<playerindex>{}</playerindex><timeout>20000</timeout>"
            "<chaalmin>{}</chaalmin></query>",
            player, seat, dice_.OneOf({"10", "x", "", "-9223372036854775808"}));
      // Here the last amount is the largest signed 64-bit number, so adding anything to it would
      // overflow.
      case 3:
        return fmt::format(
            "<query xmlns='zarbo:iq:broadcast:winner'><seat><player>{}</player>"
            "<winamount>{}</winamount></seat></query>",
            player, dice_.OneOf({"300", "", "9223372036854775807"}));
      case 4:
        return fmt::format(
            "<query xmlns='game:iq:broadcast:tablemoneyupdate'><player>{}</player>"
            "<money>50</money></query>",
            player);
      case 5:
        return fmt::format("<query xmlns='zarbo:iq:broadcast:leader'><player>{}</player></query>",
                           player);
      case 6:
        return fmt::format(
            "<query xmlns='zarbo:iq:invitation'><sender>{}</sender><bootvalue>{}</bootvalue>"
            "{}</query>",
            player, dice_.OneOf({"100", "x"}), dice_.OneIn(3) ? "<destroy/>" : "");
      case 7:
        return fmt::format("<query xmlns='zarbo:iq:updateseat'><leave>{}</leave></query>", player);
      case 8:
        return "<query xmlns='zarbo:iq:updateseat'><kill>Closed</kill></query>";
      case 9:
        // The last timeout has twenty digits and is too large for any 64-bit integer.
        return fmt::format(
            "<query xmlns='zarbo:iq:broadcast:turnupdate'><player>{}</player>"
            "<timeout>{}</timeout></query>",
            player, dice_.OneOf({"5000", "x", "99999999999999999999"}));
      case 10:
        return fmt::format(
            "<query xmlns='zarbo:iq:winners'><seat index='{}'><amount>{}</amount></seat></query>",
            dice_.OneOf({"0", "x", "-1"}), dice_.OneOf({"100", ""}));
      case 11:
        return fmt::format("<query xmlns='zarbo:iq:invitationreply'><friend>{}</friend>{}</query>",
                           player, dice_.OneIn(2) ? "<accepted/>" : "");
      case 12:
        return fmt::format(
            "<query xmlns='{}'><cost>{}</cost><from_id>{}</from_id><to_id>{}</to_id>"
            "<index>{}</index></query>",
            dice_.OneOf({"game:iq:buygiftRes", "game:iq:recvgift"}), dice_.OneOf({"20", "x"}),
            player, me, dice_.OneOf({"1", "x", ""}));
      case 13:
        return fmt::format(
            "<query xmlns='{}'><bootvalue>10</bootvalue><message>Hi</message>"
            "<button index='{}'><type>buy</type></button></query>",
            dice_.OneOf({"zarbo:iq:broadcast:tournamentinfo", "zarbo:iq:buttonorder",
                         "game:iq:broadcast:dealermessage", "game:iq:broadcast:tip"}),
            seat);
      // What no table means to send: an empty snapshot, a huge one, and namespaces that no
      // listener takes.
      case 14:
        return "<query xmlns='zarbo:iq:tableinfo'/>";
      case 15:
        return fmt::format("<query xmlns='zarbo:iq:tableinfo'><maxplayers>5</maxplayers>{}</query>",
                           std::string(100'000, 'x'));
      case 16:
        return fmt::format("<query xmlns='{}'><player>{}</player></query>",
                           dice_.OneOf({"zarbo:iq:broadcast:boot", "zarbo:iq:nonsense", ""}),
                           player);
      default:
        return fmt::format("<nonsense xmlns='zarbo:iq:tableinfo'><player>{}</player></nonsense>",
                           player);
    }
  }();
  // Mostly the open table, or the one that the server names when none is open; now and then
  // another one, the game service or a stranger, whose pushes the game must refuse.
  std::string from;
  // Each sender brings its own leading space, so with none the stanza simply starts "<iq
  // type='set'>". That differs from the last choice here, where the attribute is present but
  // empty.
  if (dice_.OneIn(4)) {
    from = dice_.OneOf({" from='t2@tables.game.example/x'", " from='eve@game.example/x'",
                        " from='svc.game.example'", " from=''"});
  } else if (const auto open = hub::VonskDemoGame::getInstance(); open) {
    from = fmt::format(" from='{}'", open->getTableId());
  }
  // Five in six are "set"; the others carry the same content under a type that does not match it.
  const std::string type = dice_.OneIn(6) ? dice_.OneOf({"get", "result", "error", "x"}) : "set";
  std::string stanza = fmt::format("<iq type='{}'{}>{}</iq>", type, from, query);
  // One time in twenty the finished stanza is replaced by another kind, and the type drawn above
  // is dropped.
  if (dice_.OneIn(20)) {
    stanza = dice_.OneOf<std::string>(
        {fmt::format("<message{}><body>Hi</body>{}</message>", from, query),
         fmt::format("<presence{} type='unavailable'/>", from)});
  }
  game_.server().PushFromTable(stanza);
}

void Surroundings::PushManyFromTable() {
  // Between 3 and 12 pushes, with no frame run in between. Each one draws its own content and
  // sender.
  for (int pushes = 3 + dice_.Below(10); pushes > 0; --pushes) PushFromTable();
}

void Surroundings::ActAsFriend() {
  // The friend acts through the server, so it has to be running and out of maintenance, and the
  // game set up for the social network.
  if (!server_runs_ || in_maintenance_ || game_.setup.network != support::Network::kSocial) return;
  if (!hub::MainApp::m_mainApp || !hub::Hub().CurrentUser()) return;
  const std::string me = hub::Hub().CurrentUser()->FriendId();

  // One of four names, "friend0" to "friend3", so the same friend can turn up again later in a
  // run.
  local_server::Player player(game_.server(), fmt::format("friend{}", dice_.Below(4)));
  const records::PuzzleList levels = *player.Levels("TOPRATED");
  const std::string level = levels.at(dice_.Below(std::ssize(levels)))->PuzzleId;
  using enum records::CompletedChallenge::Type;
  switch (dice_.Below(4)) {
    case 0:
      player.Challenge(me, level);
      break;
    case 1:
      // The challenge is accepted before its result is reported, for the same level.
      player.Accept(me, level);
      player.Report({me, level, dice_.OneOf({Success, GiveUp})});
      break;
    case 2:
      player.jabber.AskLife(me);
      break;
    default:
      player.jabber.GiveLife(me, true);
  }
  // All cases break out to this line, so the sync comes before `player` is destroyed on return.
  player.Sync();
}

std::string Surroundings::SomeLink() {
  using Keys = records::DeepLinkData;
  const std::string_view key =
      dice_.OneOf({Keys::GIVE_LIFE_KEY, Keys::CHALLENGE_KEY, Keys::OPEN_STORE_KEY,
                   Keys::OPEN_ACHIEVEMENT, Keys::OPEN_LEADERBOARD, Keys::OPEN_CHALLENGE,
                   Keys::OPEN_LOGIN_SCREEN, Keys::OPEN_WORLD, Keys::RATE_NOW_KEY});
  // Key and value are drawn apart from each other, so many links pair a key with a value that does
  // not suit it, such as a world with "Hints".
  const std::string link = fmt::format("tazumo://open?{}={}", key,
                                       dice_.OneOf({"", "0", "1", "2", "7", "Lives", "Hints"}));
  base::LogInfo("Monkey: with {}", link);
  return link;
}

}  // namespace monkey
