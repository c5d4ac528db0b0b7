/*
 * Assembles the windowed game and runs its frame loop until the stage asks to quit. The services
 * are built first, then the game that uses them, and last the subscriptions that feed window
 * events to both. Each pass polls the window, steps and draws the stage unless paused, and
 * presents. Exceptions from building or running end up in PlayOnDesktop, which turns them into an
 * exit code.
 */
#include "app/desktop.h"

#include <fmt/core.h>

#include <csignal>

#include "app/game.h"
#include "app/server_settings.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/audio/speaker.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "local_server/local_server.h"
#include "platform/analytics.h"
#include "platform/folder_lock.h"
#include "platform/http.h"
#include "platform/links.h"
#include "platform/notifications.h"
#include "platform/reachability.h"
#include "platform/window.h"
#include "state/levels/built_in_level_list.h"

namespace app {
namespace {

// Owns a service, and provides it for as long as it lives.
template <class T>
class Owned {
 public:
  explicit Owned(std::unique_ptr<T> service) : service_(std::move(service)) {}

  T* operator->() const { return service_.get(); }

 private:
  // Must not be null, and must stay declared before provided_, whose initialiser dereferences it.
  // Destruction then ends provided_ before the service itself.
  std::unique_ptr<T> service_;
  base::Provided<T> provided_{*service_};
};

// Null when another server was named, or ours cannot start.
std::unique_ptr<local_server::LocalServer> StartLocalServer(const Options& options) {
  if (options.server) return nullptr;
  // A failure here does not end the game: with null, the addresses come from options that name no
  // server, so the host is empty and MakeReachability reports no network.
  try {
    return std::make_unique<local_server::LocalServer>(
        local_server::Options{.data_dir = options.data_dir,
                              .domain = options.domain,
                              .social = options.social,
                              .built_in_levels = state::BuiltInLevelList()});
  } catch (const std::exception& error) {
    base::LogError("Playing offline, as the local server cannot start: {}", error.what());
    return nullptr;
  }
}

std::unique_ptr<platform::Reachability> MakeReachability(const Options& options,
                                                         const std::string& host) {
  if (options.offline || host.empty()) {
    return std::make_unique<platform::SwitchedReachability>(false);
  }
  return platform::MakeDesktopReachability(host);
}

// The game with everything real around it. Members end in the reverse of this order, the game
// first.
class Desktop {
 public:
  Desktop(const Options& options, const DesktopHooks& hooks) : options_(options), hooks_(hooks) {
    const render::Image icon = render::Texture::Asset("shell/icon.svg")->Pixels();
    window_->SetIcon(icon.width, icon.height, icon.pixels.data());
    engine::Input().debug_keys = options.debug_keys;
    events_ += window_->InputArrived.Subscribe(&engine::Input(), &engine::InputState::Feed);
    events_ += window_->PauseChanged.Subscribe(this, &Desktop::SetPaused);
    events_ += window_->CloseRequested.Subscribe([this] { game_.stage().quit_requested = true; });
  }

  void Run() {
    engine::Stage& stage = game_.stage();
    auto last_frame = std::chrono::steady_clock::now();
    for (bool first = true; !stage.quit_requested; first = false) {
      window_->Poll();
      const auto now = std::chrono::steady_clock::now();
      // The exchange stores `now` and yields the previous value. It runs in paused passes too, so
      // the first step after a long pause gets the time of one pass, not of the whole pause.
      const engine::Seconds elapsed = now - std::exchange(last_frame, now);
      if (!paused_) {
        const platform::PixelArea picture = window_->Picture();
        stage.screen_size = {picture.width, picture.height};
        stage.Step(elapsed);
        // Runs before the drawing, so what the hook changes on the stage shows in this same frame.
        // The pointer is null when another server was named or ours failed to start.
        if (hooks_.each_frame) hooks_.each_frame(server_.get());
        renderer_->Draw(stage);
      }
      window_->Present();
      if (first) base::LogInfo("The first frame is shown");
    }
  }

 private:
  void SetPaused(bool paused) {
    // This flag only stops Run from stepping and drawing; the speaker and the stage have to be
    // told separately.
    paused_ = paused;
    speaker_->SetMuted(paused);
    game_.stage().SetPaused(paused);
  }

  // References, not copies: both arguments must outlive this object. The initialisers below read
  // options_, so it has to stay above them.
  const Options& options_;
  const DesktopHooks& hooks_;
  // Taken before the local server and the game open the same folder, and released only after both
  // have ended.
  platform::FolderLock lock_{options_.data_dir};
  std::unique_ptr<platform::Window> window_ =
      platform::OpenWindow({.title = "Tazumo", .width = options_.width, .height = options_.height});
  base::Provided<platform::Clipboard> clipboard_{*window_};
  Owned<render::Renderer> renderer_{render::MakeGlRenderer(*window_)};
  Owned<audio::Speaker> speaker_{audio::OpenSpeaker()};

  std::unique_ptr<local_server::LocalServer> server_ = StartLocalServer(options_);
  platform::ServerSettings addresses_ =
      server_ ? SettingsFor(*server_, options_.domain) : SettingsFor(options_);
  base::Provided<platform::ServerSettings> provided_addresses_{addresses_};
  Owned<platform::Reachability> reachability_{MakeReachability(options_, addresses_.host)};
  Owned<platform::Http> http_{platform::MakeDesktopHttp()};
  Owned<platform::LinkOpener> links_{platform::MakeDesktopLinkOpener()};
  Owned<platform::PendingDeepLink> deep_link_{
      std::make_unique<platform::PendingDeepLink>(options_.deep_link)};
  Owned<platform::LocalNotifications> notifications_{platform::MakeDesktopNotifications()};
  Owned<platform::AnalyticsSink> analytics_{platform::MakeDesktopAnalytics()};

  // Its constructor already loads the first scene, so whatever a scene may look up has to be
  // provided by a member above.
  Game game_{options_.data_dir};
  // Declared after the window and the game, and so destroyed before them, because the handlers
  // reach into both.
  base::Subscriptions events_;
  bool paused_ = false;
};

}  // namespace

int PlayOnDesktop(const Options& options, const DesktopHooks& hooks) {
  base::SetVerboseLog(options.verbose);
  // A peer that hangs up and a file that outgrows its quota are failed writes, not the game's end.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  int exit_code = 0;
  try {
    // The temporary is destroyed at the end of this statement, or during unwinding if something
    // throws, so whatever the shutdown writes comes before the wait for the disk below.
    Desktop(options, hooks).Run();
  } catch (const std::exception& error) {
    fmt::print(stderr, "Tazumo cannot run: {}\n", error.what());
    exit_code = 1;
  }
  base::WaitForFilesToReachTheDisk();
  return exit_code;
}

}  // namespace app
