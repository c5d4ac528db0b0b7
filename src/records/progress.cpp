#include "records/progress.h"

#include <fmt/core.h>

namespace records {

std::string LevelScreenPlayerProgress::ToString() const {
  const std::string avatar = AvatarImage ? fmt::format("{} bytes", AvatarImage->size()) : "";
  return fmt::format(
      "[LevelScreenPlayerProgress: Name={}, ImageUrl={}, Level={}, World={}, AvatarImage={}, "
      "JabberId={}, GuestId={}]",
      Name, ImageUrl, Level, World, avatar, JabberId, GuestId);
}

}  // namespace records
