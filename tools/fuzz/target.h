// The places where bytes from outside enter the game. scripts/fuzz runs libFuzzer on each of them;
// the tests run a few seeded mutations through the same code.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Inputs = std::vector<std::string>;

struct Target {
  std::string_view name;
  // Sound inputs, for mutations to start from.
  Inputs (*seeds)();
  // A finding is a crash, a hang, or an exception that is thrown or logged.
  void (*run)(std::string_view input);
};

extern const Target kBoshReplies;
extern const Target kCardTables;
extern const Target kDeepLinks;
extern const Target kLevelStrings;
extern const Target kPacketFraming;
extern const Target kProxyReplies;
extern const Target kRecordFiles;
extern const Target kStanzas;
extern const Target kText;
extern const Target kXmlStream;

inline constexpr const Target* kTargets[] = {
    &kXmlStream, &kStanzas,      &kCardTables,    &kRecordFiles, &kLevelStrings,
    &kDeepLinks, &kProxyReplies, &kPacketFraming, &kBoshReplies, &kText};

inline void Require(bool holds, const char* rule) {
  if (!holds) throw std::logic_error(std::string("Broken rule: ") + rule);
}

}  // namespace fuzz
