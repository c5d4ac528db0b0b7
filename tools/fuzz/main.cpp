// libFuzzer's entry points. It passes over the options that begin with two dashes, which are ours:
//
//   fuzz --target=stanzas --seeds=FOLDER FOLDER    writes the seeds there, and fuzzes from them
//   fuzz --target=stanzas FILE                     replays a finding
#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>

#include "base/files.h"
#include "base/log.h"
#include "fuzz/target.h"

namespace {

const fuzz::Target* target = nullptr;

std::string_view Option(char** arguments, std::string_view prefix) {
  for (; *arguments; ++arguments) {
    const std::string_view argument = *arguments;
    if (argument.starts_with(prefix)) return argument.substr(prefix.size());
  }
  return {};
}

void AbortOnException(base::LogLevel level, const std::string&) {
  if (level == base::LogLevel::kException) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char*** arguments) {
  for (const fuzz::Target* candidate : fuzz::kTargets) {
    if (candidate->name == Option(*arguments, "--target=")) target = candidate;
  }
  if (!target) {
    for (const fuzz::Target* choice : fuzz::kTargets) fmt::print("--target={}\n", choice->name);
    std::exit(EXIT_FAILURE);
  }
  if (const std::string_view folder = Option(*arguments, "--seeds="); !folder.empty()) {
    for (int number = 0; const std::string& seed : target->seeds()) {
      base::ReplaceFile(fmt::format("{}/seed-{}", folder, number++), seed);
    }
  }
  base::LineLogged().Subscribe(AbortOnException).Detach();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  target->run({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
