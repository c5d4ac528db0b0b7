// Prints the figures that the game's speed is judged by.
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "base/log.h"
#include "bench/game_bench.h"
#include "bench/start_bench.h"
#include "bench/text_bench.h"
#include "bench/xmpp_bench.h"

namespace {

// The map keeps its names sorted, so a run without arguments goes from alerts to xmpp.
const std::map<std::string, void (*)()> kSections{
    {"alerts", bench::MeasureHugeAlerts}, {"frames", bench::MeasureFrames},
    {"friends", bench::MeasureFriends},   {"hitches", bench::MeasureHitches},
    {"memory", bench::MeasureMemory},     {"start", bench::MeasureStart},
    {"text", bench::MeasureText},         {"xmpp", bench::MeasureXmpp}};

// In a process of its own, so that no section inherits another's memory or warm caches.
bool Run(const std::string& section) {
  const pid_t child = fork();
  if (child == 0) {
    // Without this a section would run on after its parent was killed and slow whatever is
    // measured next.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    bool finished = false;
    base::Guarded("The section " + section, [&] {
      kSections.at(section)();
      // Set only after the section returns, so one cut short by an exception exits with failure.
      finished = true;
    });
    std::exit(finished ? EXIT_SUCCESS : EXIT_FAILURE);
  }
  int status = 0;
  // A child ended by a signal leaves a nonzero status too, so a crash counts as a failure.
  return waitpid(child, &status, 0) == child && status == 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> sections;
  // Every section is the default; names given on the command line replace the list.
  for (const auto& [name, measure] : kSections) sections.push_back(name);
  CLI::App app("Measures the speed of Tazumo. Run it on an idle machine.");
  app.add_option("SECTION", sections, "Only these")->check(CLI::IsMember(kSections));
  CLI11_PARSE(app, argc, argv);

  // Each line leaves the buffer before the next fork; a child would otherwise inherit unwritten
  // text and print it again on exit.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  // Counting visits every section, so one failure does not stop those after it.
  return std::ranges::count(sections, false, Run) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
