#include "bench/start_bench.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "bench/measures.h"
#include "local_server/data/database.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

constexpr int kLaterStarts = 5;
constexpr auto kTimeToWorldMap = 8s;

// The game as a child process, whose log is read through a pipe.
class RunningGame {
 public:
  explicit RunningGame(const std::string& data_folder, bool social = false) {
    const std::string assets = base::AssetPath("");
    const std::string program = assets.substr(0, assets.rfind("assets")) + "tazumo";
    int ends[2];
    if (pipe(ends) != 0 || (process_ = fork()) < 0) throw std::runtime_error("Cannot fork");
    if (process_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // A game left running would spoil every later figure.
      dup2(ends[1], STDERR_FILENO);
      execl(program.c_str(), "tazumo", "--verbose", "--data-dir", data_folder.c_str(),
            social ? "--social" : nullptr, nullptr);
      _exit(EXIT_FAILURE);
    }
    close(ends[1]);
    log_ = ends[0];
  }

  ~RunningGame() {
    close(log_);
    kill(process_, SIGTERM);
    waitpid(process_, nullptr, 0);
  }

  // Gives the time since the start.
  Seconds AwaitFirstFrame() const { return AwaitLine("first frame"); }

  // Gives the time since the start at which the log first held `line`.
  Seconds AwaitLine(std::string_view line) const {
    std::string log;
    while (log.find(line) == std::string::npos) {
      char bytes[4096];
      const ssize_t count = read(log_, bytes, sizeof bytes);
      if (count <= 0) throw std::runtime_error(fmt::format("The game never logged {}", line));
      // Only the end may still hold the start of the line.
      if (log.size() > (1 << 16)) log.erase(0, log.size() - line.size());
      log.append(bytes, count);
    }
    return Clock::now() - start_;
  }

  pid_t process() const { return process_; }

 private:
  Clock::time_point start_ = Clock::now();
  pid_t process_ = 0;
  int log_ = -1;
};

void UseHeadlessDevices() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
}

// Social-network players whom the local server makes friends of the player, each with one of
// its stock pictures.
void AddFriends(const std::string& data_folder, int count) {
  local_server::Database db(data_folder + "/server.db");
  constexpr std::array kPictures = {"bear", "bunny", "cat",   "fox",
                                    "frog", "owl",   "panda", "penguin"};
  db.Transact([&] {
    for (int i = 0; i < count; ++i) {
      db.Run(
          "INSERT INTO accounts (node, type, name, gender, avatar, gems, first_step, solve, "
          "max_life) VALUES (?, 'FACEBOOK', ?, 'male', ?, 10, 3, 1, 5)",
          {fmt::format("friend{:05}", i), fmt::format("Friend {:05}", (i * 7919) % count),
           kPictures[i % kPictures.size()]});
    }
  });
}

struct SignIn {
  Seconds time;
  double peak = 0;
};

// From the start to the world map, once the first start has made the server's accounts.
SignIn SignInWithFriends(int count) {
  const support::TempFolder data;
  { RunningGame(data.path(), /*social=*/true).AwaitLine("Menu: SelectWorld"); }
  AddFriends(data.path(), count);
  const RunningGame game(data.path(), /*social=*/true);
  const Seconds time = game.AwaitLine("Menu: SelectWorld");
  return {time, MemoryOf(game.process()).peak};
}

}  // namespace

void MeasureFriends() {
  UseHeadlessDevices();
  constexpr std::array kCounts = {5, 500, 5000};
  std::vector<SignIn> signs;
  for (const int count : kCounts) {
    signs.push_back(SignInWithFriends(count));
    fmt::print("Sign-in to the world map with {} friends: {:.2f} s, peak memory {:.0f} MB\n", count,
               signs.back().time.count(), signs.back().peak);
  }
  fmt::print("With {} friends against {}: {:.2f} times the time, {:.2f} times the memory\n",
             kCounts.back(), kCounts.front(), signs.back().time / signs.front().time,
             signs.back().peak / signs.front().peak);
}

void MeasureStart() {
  UseHeadlessDevices();
  const support::TempFolder data;
  const Seconds first = RunningGame(data.path()).AwaitFirstFrame();
  std::vector<Seconds> later;
  for (int i = 0; i < kLaterStarts; ++i)
    later.push_back(RunningGame(data.path()).AwaitFirstFrame());
  fmt::print("Start to first frame: {:.2f} s on an empty data folder, {:.2f} s afterwards\n",
             first.count(), Median(later).count());

  const RunningGame game(data.path());
  std::this_thread::sleep_for(kTimeToWorldMap);
  const Memory memory = MemoryOf(game.process());
  fmt::print(
      "Peak memory up to the world map: {:.0f} MB ({:.0f} MB now, {:.0f} of it the game's own)\n",
      memory.peak, memory.now, memory.own);
}

}  // namespace bench
