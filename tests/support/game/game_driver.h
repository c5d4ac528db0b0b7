// The real game on a temporary data folder, with the local server on loopback and a clock that
// moves only with the frames. It is played as a player would: through pointer events, so a covered,
// hidden or disabled button cannot be tapped. Whatever cannot be done throws, saying what is shown.
//
//   support::GameDriver game({.network = support::Network::kOffline});
//   game.OpenLevel(0, 0);
//   game.Tap("Play");
//   game.RunUntil([&] { return game.CanTap("Play"); });
//   EXPECT_EQ(game.TextOf("Lives"), "4");
//
// See screen.h for how a target is named.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/find.h"
#include "support/fake_network/fake_services.h"

namespace local_server {
class LocalServer;
}

namespace support {

enum class Network { kGuest, kSocial, kOffline };

struct GameSetup {
  // Offline, the server still runs, for a test that brings the network back.
  Network network = Network::kGuest;
  std::string device_id = "0123456789abcdef";
  // A JSON merge patch on the server's starting data.
  std::string server_data;
  std::string deep_link;
  // A player who has seen the stories, cinematics and tutorials. See also UnlockLevels.
  bool seasoned = true;
  // False leaves the game at its first frame, not on the world map.
  bool wait_for_menu = true;
  // Draws with OpenGL, for SavePng and real thumbnails. The first size asked for holds.
  bool draw = false;
  engine::Vec2 size{1280, 720};
  bool debug_keys = false;
  // Holds the data of the server and of every device. Empty for a temporary one.
  std::string folder;
};

class GameDriver {
 public:
  static constexpr engine::Seconds kFrame{1.f / 60};

  explicit GameDriver(GameSetup setup = {});
  ~GameDriver();

  // The game's life. A start uses `setup` as it then is; each device id has its own data folder.

  void Start();
  void Quit();
  void Restart();
  // Quits, and starts as another player on the same server.
  void SwitchDevice(std::string device_id);
  bool WantsToQuit() const;
  void SetPaused(bool paused);
  std::string DataFolder() const;

  // Time. While the game waits for the server no time passes, unless `instant_network` is cleared.

  void Frame();
  void RunFor(engine::Seconds time);
  // Returns the game time it took.
  engine::Seconds RunUntil(const std::function<bool()>& done, engine::Seconds limit = 30s);
  void RunUntilShown(std::string_view text, engine::Seconds limit = 30s);
  // Moves the clocks without running the frames between.
  void Skip(std::chrono::milliseconds time);
  // Sets the device's date and time forwards or back, as its owner could.
  void ShiftDate(std::chrono::milliseconds time);

  // Touch. Tap waits a few seconds for its target; among several, `index` counts from the top.

  bool CanTap(std::string_view target) const;
  void Tap(std::string_view target, int index = 0);
  void Tap(const engine::Node& node);
  void TapAt(engine::Vec2 pixel);
  engine::Vec2 PointOf(std::string_view target, int index = 0);
  void Drag(engine::Vec2 from, engine::Vec2 to, engine::Seconds time = 0.3s);
  void Press(engine::Vec2 pixel);
  void MoveTo(engine::Vec2 pixel);
  void Release();
  void Scroll(engine::Vec2 pixel, float notches);
  void Back();
  void Type(std::string text);

  // Sight.

  // Whether some visible text holds `text`.
  bool Shows(std::string_view text) const;
  // The visible texts on or below the nodes of that name, joined by "|".
  std::string TextOf(std::string_view name) const;
  std::vector<std::string> Texts() const;
  void SavePng(const std::string& path);

  // Short cuts, for tests that are about what comes after them.

  // Stores every level before this one as solved, and restarts.
  void UnlockLevels(int world, int level);
  // Opens a built-in level as the level preview's Play does, and waits until its board stands.
  void OpenLevel(int world, int level);

  // The world outside.

  local_server::LocalServer& server();
  void StopServer();
  void StartServer();  // On the same ports and data.

  // Around each step of the stage, for whoever times them.
  base::Signal<> StepBegan;
  base::Signal<> StepEnded;

  GameSetup setup;
  bool instant_network = true;
  engine::Seconds frame_time = kFrame;
  FakeReachability network;
  FakeLinkOpener links;
  FakeNotifications notifications;
  FakeAnalytics analytics;

 private:
  struct Parts;

  void Step(engine::Seconds elapsed);
  bool StepInPlace(const std::function<bool()>& done, std::chrono::seconds patience);
  void AwaitNetwork();
  [[noreturn]] void Fail(std::string_view what) const;

  std::unique_ptr<Parts> parts_;
};

}  // namespace support
