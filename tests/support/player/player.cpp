/*
 * Turns the game's event-driven client into calls that a test can make one after another. The
 * handlers that Listen sets up write what comes into heard_ under mutex_, and Until polls that
 * record under the same lock and hands out a copy. The request methods go through Ask, which
 * subscribes to both outcomes, sends, and waits up to 10 s. Sync joins the two: it makes round
 * trips to the server and then copies the record.
 */
#include "support/player/player.h"

#include <thread>

#include "base/text.h"

namespace local_server {

using namespace std::chrono_literals;
using records::HintTypes;

Player::Player(const LocalServer& server, std::string user, std::string password, std::string host)
    : settings_{
          .User = std::move(user),
          .Host = std::move(host),
          .Pass = std::move(password),
          .Resource = "Tazu",
          .Server = xmpp::TalkSocketAddress(*xmpp::IpAddress::Parse("127.0.0.1"), server.port()),
          .Domain = "game.example",
          .GameService = records::Jid("svc.game.example"),
          .TableService = records::Jid("tables.game.example")} {
  // Subscribing comes before the login, so that a push sent right behind it is not missed. The
  // wait ends at the first progress that is not empty or at a logout; the latter returns normally
  // with logged_out set, for the test to check.
  Listen();
  jabber.DoLogin();
  Until([](const Heard& heard) { return !heard.progress.empty() || heard.logged_out; });
}

// jabber is declared last and so destroyed first, while the mutex and the record that its handlers
// use still exist.
Player::~Player() { jabber.ClearJabber(false); }

void Player::Listen() {
  // Runs each note with mutex_ held and drops the event's arguments after the first. A note must
  // not lock for itself, as the mutex is not recursive. Handlers keep copies of the note, since
  // these locals are gone once Listen returns.
  const auto on = [this](auto& event, auto note) {
    subscriptions_ += event.Subscribe([this, note](const auto& value, const auto&...) {
      const std::lock_guard lock(mutex_);
      note(value);
    });
  };
  const auto notice = [this](const std::string& text) { heard_.notices.push_back(text); };

  on(jabber.LoggedIn, [this](const auto& jid) { heard_.jid = jid; });
  on(jabber.LoggedOut, [this](const auto& why) { heard_.logged_out = why; });
  on(jabber.OnPlayerUpdateMoneyReceived, [this](const records::PlayerInfoData& purse) {
    // Each purse replaces the one before; -1 still means that none has come.
    heard_.gems = std::stoi(purse.money.value());
    heard_.first_step = (*purse.hints)[HintTypes::FIRSTSTEP];
    heard_.solve = (*purse.hints)[HintTypes::ALLSTEPS];
    heard_.max_lives = purse.maxLives;
  });
  on(jabber.OnPlayerProgressReceived,
     [this](const auto& progress) { heard_.progress = records::ProgressRecord(progress); });
  on(jabber.FriendsList, [this](const auto& page) {
    // A later page overwrites the status of the friends it names and leaves the others as they
    // were.
    for (const records::FriendInfo& info : page) heard_.status_of_friend[info.fbId_] = info.Status;
  });
  on(jabber.OnChallengeReceived, [this](const auto& info) { heard_.challenges.push_back(*info); });
  on(jabber.OnChallengeResultReceived,
     [this](const auto& info) { heard_.results.push_back(*info); });
  on(jabber.OnAlertReceived, [this](const auto& alert) { heard_.alerts.push_back(*alert); });
  on(jabber.OnAchievementUnlocked,
     [this](const auto& goal) { heard_.goals_reached.push_back(goal.Title); });
  on(jabber.MessageRecieved, [=](const auto& chat) { notice(chat.jid.Node() + ": " + chat.text); });
  on(jabber.IncomingServerNotification, [=](const auto& admin) { notice(admin.Message); });
  on(jabber.SendFacebookPost, notice);
  on(jabber.OnMigrationMessageReceived, notice);
  on(jabber.OnGetCurrentLivesReceived, [=](int lives) { notice(std::to_string(lives)); });
}

Heard Player::Sync() {
  // Twice, since some pushes are raised a step after the reply that followed them.
  for (int i = 0; i < 2; ++i) *Ask(&J::GetGameStuff, &J::OnGameStuffSuccess, &J::OnGameStuffError);
  // A condition that holds at once makes this a plain copy under the lock.
  return Until([](const Heard&) { return true; });
}

Heard Player::Until(const std::function<bool(const Heard&)>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    // The lock lasts as long as the if statement, so the copy is made under it and the sleep is
    // not. The condition also runs with mutex_ held, so it must not call Sync or Until, which
    // would lock it again.
    if (const std::lock_guard lock(mutex_); condition(heard_)) return heard_;
    std::this_thread::sleep_for(200us);
  }
  throw std::runtime_error("Waited in vain");
}

std::string Player::Win(const std::string& record) {
  return Ask(&J::UpdateCurrentUserInfo, &J::OnUpdateCurrentUserSuccess,
             &J::OnUpdateCurrentUserError, record)
      .error;
}

std::string Player::BuyHints(HintTypes type, int count, int cost) {
  const records::HintInfo offer{.Type = type, .Cost = cost, .Count = count};
  return Ask(&J::BuyHint, &J::OnBuyHintSuccess, &J::OnBuyHintError, offer).error;
}

std::string Player::UseHint(HintTypes type, int count) {
  const records::HintInfo hint{.Type = type, .Count = count};
  return Ask(&J::UseHint, &J::OnUseHintSuccess, &J::OnUseHintError, hint).error;
}

std::string Player::Challenge(const std::string& friends, const std::string& puzzle) {
  // The count follows from the list: "ann,bob" gives 2.
  const int count = base::Split(friends, ',').size();
  return Ask(&J::SendChallenge, &J::OnSendChallengeSuccess, &J::OnSendChallengeError, friends,
             puzzle, count)
      .error;
}

std::string Player::Accept(const std::string& challenger, const std::string& puzzle) {
  return Ask(&J::NotifyChallengeAccepted, &J::OnAcceptChallengeSuccess, &J::OnAcceptChallengeError,
             challenger, puzzle)
      .error;
}

std::string Player::Report(const records::CompletedChallenge& outcome) {
  return Ask(&J::NotifyChallengeCompleted, &J::OnChallengeCompletedNotifierSuccess,
             &J::OnChallengeCompletedNotifierError, outcome)
      .error;
}

Answer<std::string> Player::Publish(const std::string& grid, int world) {
  return Ask(&J::SavePuzzle, &J::OnSavePuzzleJabberSuccess, &J::OnSavePuzzleJabberError,
             records::SavePuzzleInfo{world, grid, "1,33U,;0,;0,;0,;0,;0,#"});
}

Answer<records::PuzzleList> Player::Levels(const std::string& type, int world) {
  return Ask(&J::GetPuzzles, &J::OnGetPuzzleSuccess, &J::OnGetPuzzlesError,
             records::PuzzleQuery{.Type = type, .World = std::to_string(world)});
}

records::AlertList Player::Alerts() {
  // The star throws if the request failed, so a failure cannot pass for an empty list. It refers
  // into a temporary Answer, and returning by value copies the list in time.
  return *Ask(&J::GetAlerts, &J::OnGetAlertSuccess, &J::OnGetAlertError);
}

}  // namespace local_server
