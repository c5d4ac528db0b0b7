// Puts friends in order by the figures that the leaderboard gives for them, and finds them by name.
#pragma once

#include <string>
#include <string_view>

#include "records/friend.h"

namespace social {

// Adds the player, with figures as of now.
records::FriendList WithPlayer(records::FriendList friends);
// Highest first; equals keep their order, and a figure that is no number counts as 0.
records::FriendList RankedBy(std::string records::Friend::*figure, records::FriendList friends);
// Those whose name holds `text`, in any case.
records::FriendList NamedLike(std::string_view text, records::FriendList friends);

}  // namespace social
