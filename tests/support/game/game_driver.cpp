/*
 * Plays the real game in-process: the input methods feed an event and run a frame, and each frame
 * moves a manual clock, steps the stage and, with instant_network set, goes on stepping with no
 * elapsed time until the hub is idle. The waiting methods count frames as game time, and turn to
 * real time only once their limit is spent. The server starts before the game, because starting it
 * fills in the addresses that the game is given. A wait that fails ends in Fail, which throws with
 * the visible texts.
 */
#include "support/game/game_driver.h"

#include <fmt/core.h>

#include <cstdlib>
#include <thread>

#include "app/game.h"
#include "app/server_settings.h"
#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/render/renderer.h"
#include "hub/main_app.h"
#include "local_server/local_server.h"
#include "platform/http.h"
#include "platform/window.h"
#include "state/levels/built_in_level_list.h"
#include "support/game/screen.h"
#include "support/game/shortcuts.h"
#include "support/temp_folder.h"
#include "xmpp/xml/xml_tokenizer.h"

namespace support {
namespace {

using engine::Seconds;
using engine::Vec2;
using Kind = platform::InputEvent::Kind;

// Real time. An answer takes a millisecond; these allow for a busy machine.
constexpr auto kAnswerPatience = 30s;
// Real time that RunUntil still grants once its game time is spent.
constexpr auto kPushPatience = 10s;
constexpr auto kGlance = 100us;

// Game time, unlike the two above: about 480 frames at 60 a second.
constexpr Seconds kTapPatience = 8s;

// A process can have only one window, so all its games share it.
render::Renderer& GlRenderer(Vec2 size) {
  // Both are made by the first call and live until the process ends. The renderer is declared
  // after the window it draws to, and so is destroyed before it.
  static const auto window = platform::OpenWindow(
      {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .hidden = true});
  static const auto renderer = render::MakeGlRenderer(*window);
  return *renderer;
}

class MemoryClipboard : public platform::Clipboard {
  std::string ClipboardText() const override { return text_; }
  void SetClipboardText(const std::string& text) override { text_ = text; }

  std::string text_;
  base::Provided<platform::Clipboard> provided_{*this};
};

}  // namespace

// The order of the members matters: they are built from the top down and destroyed from the bottom
// up. So the game goes first, then the server, and only then the clock, the services and the
// folder. `temporary` must precede `folder`, whose initializer fills it, and `null_renderer` must
// precede `provided_renderer`.
struct GameDriver::Parts {
  // Only the chosen arm of each condition runs: no temporary folder is made when one is given, and
  // no window is opened unless `draw` is set.
  explicit Parts(const GameSetup& setup)
      : folder(setup.folder.empty() ? temporary.emplace().path() : setup.folder),
        provided_renderer(setup.draw ? GlRenderer(setup.size) : *null_renderer) {}

  std::optional<TempFolder> temporary;
  std::string folder;
  base::ManualClock clock;
  std::chrono::duration<double> unspent_time{0};  // The clocks count whole milliseconds.
  std::unique_ptr<render::Renderer> null_renderer = render::MakeNullRenderer();
  base::Provided<render::Renderer> provided_renderer;
  MemoryClipboard clipboard;
  std::unique_ptr<platform::Http> http = platform::MakeDesktopHttp();
  base::Provided<platform::Http> provided_http{*http};
  platform::PendingDeepLink deep_link;
  base::Provided<platform::PendingDeepLink> provided_deep_link{deep_link};
  platform::ServerSettings addresses;
  base::Provided<platform::ServerSettings> provided_addresses{addresses};
  // Outlives each server, so that a restarted one gets the ports of the first.
  local_server::Options server_options;
  std::optional<local_server::LocalServer> server;
  std::optional<app::Game> game;
  // Set when a wait for the hub ran out, and cleared when the hub is next seen idle.
  bool network_stalled = false;
};

// `setup` is declared before `parts_`, so Parts reads the setup that has already been moved in.
GameDriver::GameDriver(GameSetup game_setup)
    : setup(std::move(game_setup)), parts_(std::make_unique<Parts>(setup)) {
  StartServer();
  Start();
}

// Defined here because Parts is an incomplete type in the header, where unique_ptr could not
// delete it.
GameDriver::~GameDriver() = default;

// The device id, the reachability and the deep link are set before the game is built, so that they
// already hold while its constructor runs.
void GameDriver::Start() {
  setenv("TAZUMO_DEVICE_ID", setup.device_id.c_str(), 1);
  network.SetReachable(setup.network != Network::kOffline);
  network.ReportChanges();
  // The exchange empties the setup's link, so a later Restart does not open it again.
  parts_->deep_link.Set(std::exchange(setup.deep_link, {}));
  parts_->game.emplace(DataFolder()).stage().screen_size = setup.size;
  engine::Input().debug_keys = setup.debug_keys;
  if (setup.seasoned) MarkIntroductionsSeen();
  Frame();
  if (setup.wait_for_menu) RunUntil(IsPastLogin);
}

void GameDriver::Quit() { parts_->game.reset(); }

void GameDriver::Restart() {
  Quit();
  Start();
}

void GameDriver::SwitchDevice(std::string device_id) {
  setup.device_id = std::move(device_id);
  Restart();
}

bool GameDriver::WantsToQuit() const { return engine::Stage::Current().quit_requested; }

void GameDriver::SetPaused(bool paused) { engine::Stage::Current().SetPaused(paused); }

// The hash of an id stays the same throughout a run, so switching back to a device finds its
// folder again.
std::string GameDriver::DataFolder() const {
  // Not named after the id itself, which is a secret, while paths are logged and stored.
  return fmt::format("{}/device-{:x}", parts_->folder, std::hash<std::string>()(setup.device_id));
}

// Carries fractions of a millisecond over to the next frame. At 60 frames a second the clock moves
// by 16, 17 and 17 ms, which makes 50 ms in three frames, where plain truncation would give 48.
// The stage still gets the exact `frame_time`.
void GameDriver::Frame() {
  parts_->unspent_time += frame_time;
  const auto whole = std::chrono::floor<base::Milliseconds>(parts_->unspent_time);
  parts_->unspent_time -= whole;
  parts_->clock.Advance(whole);
  Step(frame_time);
  if (instant_network) AwaitNetwork();
}

// The signals are raised for the steps without elapsed time too, so a subscriber may hear many in
// one frame.
void GameDriver::Step(Seconds elapsed) {
  StepBegan.Raise();
  engine::Stage::Current().Step(elapsed);
  StepEnded.Raise();
}

// Runs frames that take no game time until `done`, or until real time runs out.
// The bytes of XML that the game and the server have read so far: while they grow, a large reply is
// still on its way, however slowly a busy machine or a sanitizer lets it come.
namespace {

std::uint64_t XmlRead() {
  const xmpp::XmlWork work = xmpp::XmlWorkDone();
  return work.scanned + work.parsed;
}

}  // namespace

// `patience` limits the silence, not the whole wait: with 30 s, bytes read at second 29 move the
// deadline to second 59. When `done` already holds, no step is run.
bool GameDriver::StepInPlace(const std::function<bool()>& done, std::chrono::seconds patience) {
  auto deadline = std::chrono::steady_clock::now() + patience;
  std::uint64_t read = XmlRead();
  while (!done()) {
    const auto now = std::chrono::steady_clock::now();
    if (const std::uint64_t now_read = XmlRead(); now_read != read) {
      read = now_read;
      deadline = now + patience;
    }
    if (now > deadline) return false;
    std::this_thread::sleep_for(kGlance);
    // Lets the game handle what has arrived while its clock stands still.
    Step(0s);
  }
  return true;
}

void GameDriver::AwaitNetwork() {
  // Without a main app there is nothing to wait for, and the hub is not asked.
  const auto idle = [] { return !hub::MainApp::m_mainApp || !hub::Hub().IsBusy(); };
  // A server that never answers is waited for once, and not in every frame.
  parts_->network_stalled = parts_->network_stalled ? !idle() : !StepInPlace(idle, kAnswerPatience);
}

void GameDriver::RunFor(Seconds time) {
  // Rounds, since a quotient such as 59.9999 would lose a frame if it were cut off.
  for (long frames = std::lround(time / frame_time); frames > 0; --frames) Frame();
}

// `done` is checked before the first frame, so a condition that already holds costs no time and
// returns 0.
Seconds GameDriver::RunUntil(const std::function<bool()>& done, Seconds limit) {
  int frames = 0;
  for (; !done(); ++frames) {
    if (frames * frame_time < limit) {
      Frame();
    } else if (!StepInPlace(done, kPushPatience)) {
      Fail(fmt::format("It did not happen within {} s", limit.count()));
    }
  }
  return frames * frame_time;
}

void GameDriver::RunUntilShown(std::string_view text, Seconds limit) {
  try {
    RunUntil([&] { return Shows(text); }, limit);
  } catch (const std::runtime_error&) {
    Fail(fmt::format("\"{}\" never showed", text));
  }
}

// The clock jumps by the whole time, but the stage is stepped by a single frame: what counts
// elapsed time in steps hardly moves.
void GameDriver::Skip(std::chrono::milliseconds time) {
  parts_->clock.Advance(time);
  Frame();
}

void GameDriver::ShiftDate(std::chrono::milliseconds time) {
  parts_->clock.SetNow(parts_->clock.Now() + time);
}

bool GameDriver::CanTap(std::string_view target) const { return !TapPoints(target).empty(); }

// An `index` beyond the present matches waits for more of them to appear, and fails like a missing
// target.
Vec2 GameDriver::PointOf(std::string_view target, int index) {
  const auto point = [&]() -> std::optional<Vec2> {
    const auto points = TapPoints(target);
    return index < std::ssize(points) ? std::optional(points[index]) : std::nullopt;
  };
  try {
    RunUntil([&] { return point().has_value(); }, kTapPatience);
  } catch (const std::runtime_error&) {
    Fail(fmt::format("\"{}\" cannot be tapped", target));
  }
  // Nothing has stepped since RunUntil last found the point, so it is still there.
  return *point();
}

void GameDriver::Tap(std::string_view target, int index) {
  // A panel that is still flying in would slip from under the finger.
  constexpr float kStill = 1.5f;
  Vec2 point = PointOf(target, index);
  // Taps once the target moves less than 1.5 pixels in a frame. One that never rests is tapped all
  // the same after about 480 tries.
  for (int tries = 0; tries < kTapPatience / frame_time; ++tries) {
    Frame();
    const Vec2 before = std::exchange(point, PointOf(target, index));
    if (glm::distance(before, point) < kStill) break;
  }
  TapAt(point);
}

// Does not wait, unlike the overload that takes a name.
void GameDriver::Tap(const engine::Node& node) {
  const auto point = TapPoint(node);
  if (!point) Fail(fmt::format("\"{}\" cannot be tapped", node.name));
  TapAt(*point);
}

void GameDriver::TapAt(Vec2 pixel) {
  Press(pixel);
  Release();
}

// Even a `time` below one frame gives one move, and the last move lands on `to`: four frames go to
// 0.25, 0.5, 0.75 and 1 of the way.
void GameDriver::Drag(Vec2 from, Vec2 to, Seconds time) {
  Press(from);
  const int frames = std::max(1, static_cast<int>(time / frame_time));
  for (int frame = 1; frame <= frames; ++frame)
    MoveTo(engine::Lerp(from, to, 1.f * frame / frames));
  Release();
}

void GameDriver::Press(Vec2 pixel) {
  engine::Input().Feed({Kind::kPointerDown, pixel.x, pixel.y});
  Frame();
}

void GameDriver::MoveTo(Vec2 pixel) {
  engine::Input().Feed({Kind::kPointerMove, pixel.x, pixel.y});
  Frame();
}

void GameDriver::Release() {
  const Vec2 pixel = engine::Input().Pointer();
  engine::Input().Feed({Kind::kPointerUp, pixel.x, pixel.y});
  Frame();
}

void GameDriver::Scroll(Vec2 pixel, float notches) {
  // The wheel event carries no position, so the pointer has to be there first.
  MoveTo(pixel);
  engine::Input().Feed({.kind = Kind::kWheel, .wheel = notches});
  Frame();
}

void GameDriver::Back() {
  engine::Input().Feed({Kind::kBack});
  Frame();
}

void GameDriver::Type(std::string text) {
  engine::Input().Feed({.kind = Kind::kText, .text = std::move(text)});
  Frame();
}

bool GameDriver::Shows(std::string_view text) const {
  return std::ranges::any_of(Texts(), [&](auto& shown) { return base::Contains(shown, text); });
}

std::string GameDriver::TextOf(std::string_view name) const {
  std::vector<std::string> texts;
  const engine::Node* last = nullptr;
  engine::FindNode([&](const engine::Node& node) {
    // Returning false keeps the search going through all nodes. A node inside the last one taken
    // is skipped, because TextsUnder has already collected its texts: a nested pair showing 4
    // gives "4", not "4|4".
    if (node.name != name || (last && node.IsWithin(*last))) return false;
    last = &node;
    std::ranges::move(TextsUnder(node), std::back_inserter(texts));
    return false;
  });
  return base::Join(texts, "|");
}

std::vector<std::string> GameDriver::Texts() const { return VisibleTexts(); }

void GameDriver::SavePng(const std::string& path) {
  auto& renderer = base::Use<render::Renderer>();
  renderer.Draw(engine::Stage::Current());
  base::ReplaceFile(path, render::EncodePng(renderer.Screenshot()));
}

void GameDriver::UnlockLevels(int world, int level) {
  StoreProgressUpTo(world, level);
  Restart();
}

void GameDriver::OpenLevel(int world, int level) {
  constexpr Seconds kLongestBuild = 3s;
  SwitchToLevel(world, level);
  RunFor(kLongestBuild);
}

// Throws std::bad_optional_access after StopServer.
local_server::LocalServer& GameDriver::server() { return parts_->server.value(); }

void GameDriver::StopServer() { parts_->server.reset(); }

void GameDriver::StartServer() {
  local_server::Options& options = parts_->server_options;
  options.data_dir = parts_->folder + "/server";
  options.social = setup.network == Network::kSocial;
  options.built_in_levels = state::BuiltInLevelList();
  options.starting_data_patch = setup.server_data;
  const auto& server = parts_->server.emplace(options);
  // Written back so that the next start asks for the same ports.
  options.port = server.port();
  options.http_port = server.http_port();
  parts_->addresses = app::SettingsFor(server, options.domain);
}

void GameDriver::Fail(std::string_view what) const {
  throw std::runtime_error(
      fmt::format("{}. The screen shows: {}", what, base::Join(Texts(), " | ")));
}

}  // namespace support
