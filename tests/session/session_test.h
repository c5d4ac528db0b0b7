// A session whose server is played by the test, on a clock that the test moves.
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "base/clock.h"
#include "session/vonsk_game_jabber.h"
#include "support/xmpp_peer/xmpp_peer.h"

namespace session {

// Throws when `done` has not come true after ten real seconds.
void WaitUntil(const std::function<bool()>& done);

// Keeps what an event was raised with on the worker, for the test's thread to read.
template <class... Args>
class Heard {
 public:
  Heard() = default;
  explicit Heard(base::Signal<Args...>& event) : subscription_(event.Subscribe(Recorder())) {}

  std::function<void(const Args&...)> Recorder() const {
    return [log = log_](const Args&... args) {
      const std::scoped_lock lock(log->mutex);
      log->raises.emplace_back(args...);
    };
  }

  std::size_t Count() const {
    const std::scoped_lock lock(log_->mutex);
    return log_->raises.size();
  }

  // Waits for the first raise not yet taken: its value, or a tuple of them.
  auto Next() {
    WaitUntil([this] { return Count() > taken_; });
    const std::scoped_lock lock(log_->mutex);
    if constexpr (sizeof...(Args) == 1) {
      return std::get<0>(log_->raises[taken_++]);
    } else {
      return log_->raises[taken_++];
    }
  }

 private:
  struct Log {
    std::mutex mutex;
    std::vector<std::tuple<Args...>> raises;
  };

  std::shared_ptr<Log> log_ = std::make_shared<Log>();
  std::size_t taken_ = 0;
  base::Subscription subscription_;
};

class SessionTest : public testing::Test {
 protected:
  static constexpr std::string_view kPlayer = "ann@game.example/Tazu";

  // Logs in, and reads the presence and the first ping, which it gives.
  std::string Open();
  // Returns once the worker has run all that it was given, or the session has closed.
  void Settle();
  // Moves the clock a poll at a time.
  void Pass(std::chrono::seconds time);

  // Answers the next request in "tazu:iq:" + `verb` with a result whose query holds `content`.
  void Answer(std::string_view verb, std::string_view content);
  // Answers the next request so, and gives what `event` is raised with.
  template <class... Args>
  auto Answered(base::Signal<Args...>& event, std::string_view verb, std::string_view content) {
    Heard heard(event);
    Answer(verb, content);
    return heard.Next();
  }
  // Pushes from the game service, and waits for the acknowledgement.
  void Push(std::string_view ns, std::string_view content, std::string_view type = "result");

  base::ManualClock clock;
  support::XmppPeer peer;
  xmpp::XmppClientSettings settings{
      .User = "ann",
      .Pass = "secret",
      .Resource = "Tazu",
      .Server = xmpp::TalkSocketAddress::CreateTalkSocketAddress("127.0.0.1", peer.port()),
      .Domain = "game.example",
      .GameService = records::Jid("svc.game.example"),
      .TableService = records::Jid("tables.game.example"),
  };
  VonskGameJabber jabber{settings};
  Heard<LoggedOutEventArgs> logged_out{jabber.LoggedOut};
};

// For tests that begin logged in.
class OpenSessionTest : public SessionTest {
 protected:
  void SetUp() override { Open(); }
};

// The tests of replies, pushes and services check records field by field.
using testing::_;
using testing::ElementsAre;
using testing::Field;
using testing::FieldsAre;
using testing::Pair;
using testing::Pointee;

}  // namespace session
