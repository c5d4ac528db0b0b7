#pragma once

#include <memory>

#include "base/received_text.h"
#include "records/alert.h"
#include "requests/reader.h"

namespace requests {

// What a listed and a pushed alert have in common.
inline std::shared_ptr<records::Alert> ReadAlert(Reader alert) {
  return Share<records::Alert>({
      .Type = alert.EnumIgnoreCase("alert_type", records::AlertType::General),
      .AlertId = alert.Text("alert_id"),
      .FriendId = alert.Text("friend_id"),
      .Message = alert.Sentence("message", base::kLongestAlert, "An alert"),
      .ClaimLifeCounter = alert.Int("claim_counter"),
  });
}

}  // namespace requests
