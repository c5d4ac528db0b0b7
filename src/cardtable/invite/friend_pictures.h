// The pictures of friends who do not play, from the social network, 50 pixels square. Each is
// kept in the avatar folder as "<id>.png", beside a record "<id>.txt" that holds the picture's
// address and when it was fetched; a picture less than two days old is not asked for again.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace cardtable {

class InfiniteItemBehavior;

// Asks the social network where the friend's picture is; the answer is JSON whose first value
// holds the address under "url".
std::string LowResPictureRequest(std::string_view friend_id);

struct PictureRecord {
  std::string fbid;
  std::string hash;  // The picture's address.
  base::WallTime time;
};

// Five lines: a JSON object of "fbid", "hash" and "time".
std::string WritePictureRecord(const PictureRecord& record);
// None for a record that is short or cannot be read.
std::optional<PictureRecord> ReadPictureRecord(std::string_view text);

// Fetches or refreshes one friend's picture and shows it on the row, if it is still there.
engine::Routine DownloadFacebookLowRes(engine::Handle<InfiniteItemBehavior> row,
                                       std::string friend_id);

}  // namespace cardtable
