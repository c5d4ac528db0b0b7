#pragma once

#include <string>

namespace records {

// An invitation sent through the social network.
struct InvitedFriendInfo {
  std::string FacebookId;
  std::string InviteRequestId;

  std::string ToString() const {
    return "FacebookId: " + FacebookId + ", InviteRequestId: " + InviteRequestId;
  }
};

}  // namespace records
