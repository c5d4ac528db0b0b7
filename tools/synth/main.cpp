// synth FOLDER: writes the game's music and effects there, as WAV files. The build runs it.

#include <cstdio>
#include <exception>
#include <future>

#include "base/files.h"
#include "synth/catalogue.h"

int main(int argc, char** argv) try {
  if (argc != 2) {
    std::fputs("usage: synth FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  base::CreateFolders(folder);
  std::vector<std::future<void>> jobs;
  for (const synth::Recipe& recipe : synth::Catalogue()) {
    jobs.push_back(std::async(std::launch::async, [recipe, &folder] {
      base::ReplaceFile(folder + "/" + recipe.name + ".wav", recipe.Make().ToWav());
    }));
  }
  for (auto& job : jobs) job.get();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "synth: %s\n", error.what());
  return 1;
}
