// The game's real client, logged in to a local server, with each request as a call that waits.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "local_server/local_server.h"
#include "session/vonsk_game_jabber.h"

namespace local_server {

using J = session::VonskGameJabber;

// What a request came to: the values of its success, or its error.
template <class... Values>
struct Answer {
  // Throws the error, which fails the test.
  const auto& operator*() const {
    if (!values) throw std::runtime_error("The request failed: " + error);
    return std::get<0>(*values);
  }
  const auto* operator->() const { return &**this; }

  std::optional<std::tuple<Values...>> values;
  std::string error;
};

// The pushes and other events that have come.
struct Heard {
  std::optional<records::Jid> jid;
  std::optional<session::LoggedOutEventArgs> logged_out;
  int gems = -1;
  int first_step = -1;
  int solve = -1;
  int max_lives = -1;
  std::string progress;
  std::map<std::string, std::string> status_of_friend;
  std::vector<records::ChallengeInfo> challenges;
  std::vector<records::ChallengeInfo> results;
  std::vector<records::Alert> alerts;
  std::vector<std::string> goals_reached;
  // Chat, admin messages, post requests, migration questions and counts of lives.
  std::vector<std::string> notices;
};

class Player {
 public:
  // Returns once the login has succeeded or failed.
  Player(const LocalServer& server, std::string user, std::string password = "secret",
         std::string host = "guest.game.example");
  ~Player();

  template <class Method, class... Values, class Error, class... Args>
  Answer<Values...> Ask(Method request, base::Signal<Values...> J::*success, Error J::*error,
                        Args... args) {
    return Await(jabber.*success, jabber.*error, [&] { (jabber.*request)(args...); });
  }

  template <class... Values, class Error>
  static Answer<Values...> Await(base::Signal<Values...>& success, Error& error, auto send) {
    const auto promise = std::make_shared<std::promise<Answer<Values...>>>();
    auto future = promise->get_future();
    const auto succeeded = success.Subscribe([promise](const Values&... values) {
      promise->set_value({std::tuple(values...), ""});
    });
    const auto failed = error.Subscribe([promise](const auto& why, const auto&...) {
      if constexpr (std::is_convertible_v<decltype(why), std::string>) {
        promise->set_value({std::nullopt, why});
      } else {
        promise->set_value({std::nullopt, "failed"});
      }
    });
    send();
    if (future.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
      throw std::runtime_error("No outcome came");
    }
    return future.get();
  }

  // Everything that the server had sent before this call.
  Heard Sync();
  // Waits until `condition` holds of what has come.
  Heard Until(const std::function<bool(const Heard&)>& condition);

  // The requests that many tests make. These give the error, which is empty on success.
  std::string Win(const std::string& record);
  std::string BuyHints(records::HintTypes type, int count, int cost);
  std::string UseHint(records::HintTypes type, int count = 1);
  std::string Challenge(const std::string& friends, const std::string& puzzle);
  std::string Accept(const std::string& challenger, const std::string& puzzle);
  std::string Report(const records::CompletedChallenge& outcome);
  Answer<std::string> Publish(const std::string& grid, int world = 0);
  Answer<records::PuzzleList> Levels(const std::string& type, int world = 0);
  records::AlertList Alerts();

 private:
  void Listen();

  xmpp::XmppClientSettings settings_;
  std::mutex mutex_;
  Heard heard_;
  base::Subscriptions subscriptions_;

 public:
  J jabber{settings_};
};

}  // namespace local_server
