// The real hub, session and stores on a temporary data folder, with the test as the server.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "engine/scene/stage.h"
#include "hub/fake_screens.h"
#include "platform/server_settings.h"
#include "support/fake_network/fake_http.h"
#include "support/fake_network/fake_services.h"
#include "support/saved_game/saved_game.h"
#include "support/xmpp_peer/xmpp_peer.h"

namespace hub {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// "<name>text</name>"
std::string Tag(std::string_view name, std::string_view text);

class HubTest : public testing::Test {
 protected:
  static constexpr char kDeviceId[] = "0123456789abcdef";
  static constexpr char kGuest[] = "c1e97389f1b6e98c687bcd702e05c57b";
  static constexpr char kGuestJid[] = "c1e97389f1b6e98c687bcd702e05c57b@guest.game.example/Tazu";
  static constexpr char kSocialJid[] = "ann@game.example/Tazu";
  static constexpr char kMaintenanceUrl[] = "http://game.example/maintenance";
  // As the content of a reply: an error in its place.
  static constexpr char kFail[] = "fail";

  HubTest();

  // Only what is on disk survives.
  void Restart();
  void RestartOffline();

  void Frame();
  // Both run frames in no time, and throw after ten real seconds.
  void RunUntil(const std::function<bool()>& done);
  void Settle();
  // Lets time pass on every clock.
  void Pass(base::Milliseconds time);

  // Logs in from the login panel and answers all that follows from `replies`. Gives the verbs of
  // the requests, in their order.
  std::vector<std::string> LogIn(std::string_view jid = kGuestJid);
  // The same, when the hub connects by itself.
  std::vector<std::string> AcceptLogin(std::string_view jid = kGuestJid);
  // Answers the next request for `verb`, and gives it.
  std::string Answer(std::string_view verb, std::string_view content);
  void Fail(std::string_view verb, std::string_view error);
  // Returns once the hub has handled the push.
  void Push(std::string_view ns, std::string_view content, std::string_view type = "result");
  // The progress that the next login pushes, as the server does, before it answers anything.
  std::string progress_at_login;

  // The player's progress in memory and in the database, as a progress record.
  std::string Progress() const;
  std::string StoredProgress(const std::string& user_id = kGuest);
  void StoreProgress(int world, int level, const std::string& user_id = kGuest);

  base::ManualClock clock;
  support::XmppPeer peer;
  platform::ServerSettings server{
      .host = "127.0.0.1", .port = peer.port(), .maintenance_url = kMaintenanceUrl};
  base::Provided<platform::ServerSettings> provided_server{server};
  support::FakeReachability network;
  support::FakeHttp http;
  support::FakeToasts toasts;
  support::FakeLives lives;
  FakeScreens screens;
  support::SavedGame game;
  std::optional<engine::Stage> stage;

  // What the query of each verb's reply holds after a login; nothing, unless it is named here.
  std::map<std::string, std::string> replies{{"getcurrentlevelsethash", Tag("key", "default")},
                                             {"geteditorspuzzles", Tag("Puzzles", "")}};
  const std::string picture;

 private:
  void Reply(const std::string& request, std::string_view content);
};

}  // namespace hub
