#include "records/status.h"

#include <gtest/gtest.h>

namespace records {
namespace {

TEST(Status, ShowsThePlayersOwnWordsOrElseTheirAvailability) {
  Status status{.jid = Jid("ada@game.example/Psi"), .show = Status::Show::SHOW_DND};
  EXPECT_EQ(status.ExplicitStatus(), "Offline");
  status.Available = true;
  status.status = "Auto Status (idle)";
  EXPECT_EQ(status.ExplicitStatus(), "Busy");
  status.status = "\t café \n\x01 break ";
  EXPECT_EQ(status.ExplicitStatus(), "café break");
}

}  // namespace
}  // namespace records
