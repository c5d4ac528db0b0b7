// Logs in as the game does, as its guest, and sends the card-table requests that standard input
// names through the facade, one a line, printing each card-table event as it comes. With no
// --server it starts the local server, whose tables stand in for a card-table service.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <condition_variable>
#include <csignal>
#include <iostream>
#include <mutex>
#include <thread>

#include "app/options.h"
#include "app/server_settings.h"
#include "base/files.h"
#include "base/log.h"
#include "card_table/harness.h"
#include "card_table/hub_run.h"
#include "card_table/table_commands.h"
#include "card_table/window.h"
#include "hub/guest.h"
#include "local_server/local_server.h"
#include "platform/installation.h"
#include "state/app_data.h"
#include "state/app_settings.h"
#include "state/device/device_helper.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kLoginPatience = 30s;
constexpr auto kLogoutPatience = 5s;

struct Line {
  app::Options options;
  double linger_seconds = 40;
  bool window = false;
};

// Gives nothing when the program is to end at once, with exit_code set: CLI11's own code for a
// parse error, or -1 for help, which main turns into 0 after adding the command list.
std::optional<Line> ReadLine(int argc, char** argv, int& exit_code) {
  Line line;
  line.options.data_dir = platform::DefaultDataFolder();
  CLI::App app(
      "Sends card-table requests through the game's facade, one command a line from standard "
      "input, and prints every card-table event as it is raised. With the local server the "
      "whole game runs, headless, and its hub, table hub and table model carry the commands; "
      "each event is then followed by the open table's state.",
      "card-table");
  app.add_option("--data-dir", line.options.data_dir, "Where the game keeps its guest")
      ->type_name("DIR")
      ->capture_default_str();
  auto* server = app.add_option_function<std::string>(
      "--server", [&](const std::string& text) { line.options.server = app::ReadAddress(text); },
      "Use this server, and start no local one (port 5222 unless given)");
  server->type_name("HOST[:PORT]");
  app.add_option("--domain", line.options.domain,
                 "The XMPP domain (HOST unless given; game.example for the local server)")
      ->type_name("NAME");
  app.add_flag("--social", line.options.social,
               "Have the local server sign you in as a social-network player")
      ->excludes(server);
  app.add_flag("--verbose", line.options.verbose, "Log routine steps too");
  app.add_flag("--window", line.window,
               "Play the game in a window, at the card table, on the same commands");
  app.add_option("--linger", line.linger_seconds,
                 "At the end of the input, how long to wait for what is on its way")
      ->type_name("SECONDS")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  // The commands are known only once a facade exists, so the help comes from one.
  app.set_help_flag();
  bool help = false;
  // An ordinary flag to CLI11, so parsing runs to its end and a bad option beside --help is
  // reported in place of the help.
  app.add_flag("-h,--help", help, "Print this help and the commands, and end");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    exit_code = app.exit(error);
    return std::nullopt;
  }
  if (help) {
    fmt::print("{}", app.help());
    exit_code = -1;
    return std::nullopt;
  }
  // Filled in after parsing because it depends on --server: with a server and no --domain it is
  // the server's host, with neither it is the default of ServerSettings.
  if (line.options.domain.empty()) {
    line.options.domain =
        line.options.server ? line.options.server->host : platform::ServerSettings().domain;
  }
  return line;
}

// The game's guest on this device, as the game would log it in.
xmpp::XmppClientSettings GuestSettings(const platform::ServerSettings& server) {
  std::string guest = state::AppSettings::GuestId.Get();
  // A stored guest id wins over the device's. User is the MD5 hash of this string and Pass the
  // string itself, so both have to come from the same one.
  if (guest.empty()) guest = hub::DeviceGuestId();
  return {
      .User = state::DeviceHelper::CalculateMD5Hash(guest),
      .Host = server.GuestDomain(),
      .Pass = guest,
      .Resource = "Tazu",
      .Platform = state::AppData::PLATFORM,
      .Version = state::AppData::VERSION,
      .DeviceId = state::DeviceHelper::GetDeviceId(),
      .Server = xmpp::TalkSocketAddress::CreateTalkSocketAddress(server.host, server.port),
      .Domain = server.domain,
      .GameService = records::Jid(server.ServiceDomain()),
      .TableService = records::Jid(server.TableServiceDomain()),
      .UseTLS = false,
  };
}

// Logs in, feeds standard input to the harness, waits for the outcomes and logs out, with the
// facade alone and no hub. Go blocks its thread while the LoggedIn and LoggedOut handlers set
// granted_ and ended_ under mutex_ and wake it.
class Run {
 public:
  explicit Run(const Line& line) : line_(line) {}

  int Go() {
    std::unique_lock lock(mutex_);
    jabber_.DoLogin();
    // A logout ends the wait as well, so granted_ is tested once more: a timeout and a logout
    // without a login both give exit code 1.
    if (!logged_in_.wait_for(lock, kLoginPatience, [&] { return granted_ || ended_; }) ||
        !granted_) {
      fmt::print(stderr, "card-table: the login did not succeed\n");
      return 1;
    }
    // Push and PushesAnswered are called from this thread below and lock mutex_ themselves;
    // std::mutex is not recursive, so holding it here would block them.
    lock.unlock();
    for (std::string command; std::getline(std::cin, command);) {
      if (auto why = harness_.Run(command)) fmt::print(stderr, "card-table: {}\n", *why);
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(line_.linger_seconds);
    // Polls, since neither an outcome nor an answered push notifies the condition variable. With
    // --linger 0 the deadline has been reached at the first test and nothing is waited for.
    while ((harness_.Pending() > 0 || !PushesAnswered()) &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(20ms);
    }
    // Logs out as the player would, and gives the server a moment to see it.
    jabber_.DoLogout(true);
    lock.lock();
    // The predicate is tested before sleeping, so a LoggedOut raised before the lock was taken
    // again is not missed. Without one, the clean-up goes ahead after the patience is over.
    logged_in_.wait_for(lock, kLogoutPatience, [&] { return ended_; });
    lock.unlock();
    jabber_.ClearJabber(false);
    return 0;
  }

 private:
  // Event lines may come from another thread than the push ids, so the lock keeps them from
  // mixing. The flush lets a program reading through a pipe see each line at once.
  void Print(const std::string& text) {
    const std::lock_guard lock(print_mutex_);
    fmt::print("{}\n", text);
    std::fflush(stdout);
  }

  std::optional<std::string> Push(const std::string& stanza) {
    if (!server_) return std::nullopt;
    const std::lock_guard lock(mutex_);
    // granted_ has a value here, because Go passes lines to the harness only after the login.
    auto id = server_->PushFromTable(stanza, granted_->BareJid().Str());
    if (id) pushes_.push_back(*id);
    return id;
  }

  // A push has been heard once the player has answered it.
  bool PushesAnswered() {
    const std::lock_guard lock(mutex_);
    // Without a local server Push stores no id, so the null server_ is never reached through the
    // lambda.
    std::erase_if(pushes_,
                  [&](const std::string& id) { return !server_->AnswersToPush(id).empty(); });
    return pushes_.empty();
  }

  // Members are built in this order and destroyed in reverse. server_ must exist before addresses_
  // reads it, addresses_ before settings_, settings_ before jabber_, and jabber_ must outlast
  // harness_, which is subscribed to its signals.
  const Line& line_;
  platform::Installation installation_{line_.options.data_dir};
  std::unique_ptr<local_server::LocalServer> server_ =
      line_.options.server ? nullptr
                           : std::make_unique<local_server::LocalServer>(
                                 local_server::Options{.data_dir = line_.options.data_dir,
                                                       .domain = line_.options.domain,
                                                       .social = line_.options.social});
  platform::ServerSettings addresses_ =
      server_ ? app::SettingsFor(*server_, line_.options.domain) : app::SettingsFor(line_.options);
  base::Provided<platform::ServerSettings> provided_addresses_{addresses_};
  xmpp::XmppClientSettings settings_ = GuestSettings(addresses_);
  card_table::J jabber_{settings_};

  std::mutex mutex_;
  std::condition_variable logged_in_;
  std::optional<records::Jid> granted_;
  bool ended_ = false;
  std::vector<std::string> pushes_;
  std::mutex print_mutex_;
  card_table::Harness harness_{jabber_, [this](const std::string& text) { Print(text); },
                               [this](const std::string& stanza) { return Push(stanza); }};
  // Declared last so that it is destroyed first: its handlers use mutex_, granted_ and ended_. The
  // subscriptions exist before Go can call DoLogin, so no login event is missed.
  base::Subscriptions login_ = [this] {
    base::Subscriptions subscriptions;
    subscriptions += jabber_.LoggedIn.Subscribe([this](const records::Jid& jid) {
      const std::lock_guard lock(mutex_);
      granted_ = jid;
      logged_in_.notify_all();
    });
    subscriptions += jabber_.LoggedOut.Subscribe([this](const session::LoggedOutEventArgs&) {
      const std::lock_guard lock(mutex_);
      ended_ = true;
      logged_in_.notify_all();
    });
    return subscriptions;
  }();
};

}  // namespace

int main(int argc, char** argv) {
  int exit_code = 0;
  const auto line = ReadLine(argc, argv, exit_code);
  if (!line) {
    if (exit_code == -1) {
      // The commands' help needs a facade, which needs no connection to list them.
      xmpp::XmppClientSettings settings;
      // Serves only to fill the command map and never logs in. The empty print and push functions
      // would throw if called, but Help calls neither.
      card_table::J jabber(settings);
      fmt::print("\n{}{}", card_table::Harness(jabber, {}, {}).Help(),
                 card_table::TableCommands({}).Help());
      return 0;
    }
    return exit_code;
  }
  if (line->window) return card_table::PlayAtTable(line->options, line->linger_seconds);
  base::SetVerboseLog(line->options.verbose);
  // Makes a write to a closed connection or pipe fail with an error instead of ending the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    // The local server's game runs the whole hub; another server is spoken to by the facade alone.
    const int code = line->options.server
                         ? Run(*line).Go()
                         : card_table::RunOnHub({.data_dir = line->options.data_dir,
                                                 .social = line->options.social,
                                                 .linger_seconds = line->linger_seconds});
    // The settings saved as the game ended are still being made sure of on the disk.
    base::WaitForFilesToReachTheDisk();
    return code;
  } catch (const std::exception& error) {
    fmt::print(stderr, "card-table cannot run: {}\n", error.what());
    return 1;
  }
}
