/*
 * Runs the registered tours whose names begin with the given text, each in a game of its own, and
 * returns 1 if an exception was logged on the way.
 */
#include <CLI/CLI.hpp>

#include "base/files.h"
#include "base/log.h"
#include "gallery/gallery.h"

int main(int argc, char** argv) {
  std::string folder;
  std::string only;
  std::array<int, 2> size{1280, 720};
  CLI::App app("Saves a picture of every screen of Tazumo.");
  app.add_option("DIR", folder, "Where the pictures go")->required();
  app.add_option("--only", only, "Only the tours whose names begin so");
  app.add_option("--size", size, "WxH")->delimiter('x');
  CLI11_PARSE(app, argc, argv);

  std::atomic<int> failures = 0;
  const auto watch = base::LineLogged().Subscribe([&](base::LogLevel level, const std::string&) {
    // The comparison adds one for an exception and nothing for other lines.
    failures += level == base::LogLevel::kException;
  });
  for (const gallery::Tour* tour : gallery::Tour::All()) {
    // Without --only the text is empty, which begins any name, so no tour is skipped.
    if (!tour->name.starts_with(only)) continue;
    base::Guarded("The tour \"" + tour->name + "\"", [&] {
      base::CreateFolders(folder);
      // A copy, as the registered tour is const.
      support::GameSetup setup = tour->setup;
      setup.draw = true;
      setup.size = {size[0], size[1]};
      gallery::Visit visit(setup, folder + "/" + tour->name + "-");
      tour->walk(visit);
    });
  }
  return failures == 0 ? 0 : 1;
}
