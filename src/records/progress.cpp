/*
 * Turns progress into text, for the server and for display.
 */
#include "records/progress.h"

#include <fmt/core.h>

namespace records {

std::string ProgressRecord(const ProgressList& progress) {
  std::string record;
  for (const auto& entry : progress) {
    if (!record.empty()) record += '|';
    // World 0 at level 4 and world 1 at kNothingSolved give "1_0_4|1_1_-1". Entries must not be
    // null.
    record += fmt::format("1_{}_{}", entry->World, entry->Level);
  }
  return record;
}

std::string LevelScreenPlayerProgress::ToString() const {
  // No picture prints as nothing, an empty one as "0 bytes".
  const std::string avatar = AvatarImage ? fmt::format("{} bytes", AvatarImage->size()) : "";
  return fmt::format(
      "[LevelScreenPlayerProgress: Name={}, ImageUrl={}, Level={}, World={}, AvatarImage={}, "
      "JabberId={}, GuestId={}]",
      Name, ImageUrl, Level, World, avatar, JabberId, GuestId);
}

}  // namespace records
