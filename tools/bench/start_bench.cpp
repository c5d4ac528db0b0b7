#include "bench/start_bench.h"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "base/files.h"
#include "bench/measures.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

constexpr int kLaterStarts = 5;
constexpr auto kTimeToWorldMap = 8s;

// The game as a child process, whose log is read through a pipe.
class RunningGame {
 public:
  explicit RunningGame(const std::string& data_folder) {
    const std::string assets = base::AssetPath("");
    const std::string program = assets.substr(0, assets.rfind("assets")) + "tazumo";
    int ends[2];
    if (pipe(ends) != 0 || (process_ = fork()) < 0) throw std::runtime_error("Cannot fork");
    if (process_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);  // A game left running would spoil every later figure.
      dup2(ends[1], STDERR_FILENO);
      execl(program.c_str(), "tazumo", "--verbose", "--data-dir", data_folder.c_str(), nullptr);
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
  Seconds AwaitFirstFrame() const {
    std::string log;
    while (log.find("first frame") == std::string::npos) {
      char bytes[256];
      const ssize_t count = read(log_, bytes, sizeof bytes);
      if (count <= 0) throw std::runtime_error("The game showed no frame: " + log);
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

}  // namespace

void MeasureStart() {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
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
