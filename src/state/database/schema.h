// The tables of the local database.
#pragma once

#include "state/database/connection.h"
#include "state/database/rows.h"

namespace state {

// These take the row by non-const reference because the layout points into its fields; a temporary
// cannot be passed, and the row must outlive the result.
Layout LayoutOf(Puzzle& row);
Layout LayoutOf(UsersInformation& row);
Layout LayoutOf(UserHintInformation& row);
Layout LayoutOf(OfflineStoreInformation& row);
Layout LayoutOf(ChallengeInformation& row);
Layout LayoutOf(PlayerProgressTable& row);
Layout LayoutOf(CreatedPuzzlesTable& row);
Layout LayoutOf(AlertInformation& row);
Layout LayoutOf(GivenUpChallengeInfo& row);

}  // namespace state
