// What the player is to hear of the data folder: that it keeps nothing more, or that something
// found there could not be used and is kept aside. Whatever keeps the game's files notes it here,
// from any thread, and the game tells the player of each once a run.
#pragma once

#include <vector>

namespace platform {

enum class DataFolderNotice {
  kNotKept,           // Progress, settings, a sign-in or levels could not be written.
  kSignInUnopened,    // The protected store holds entries that its key does not open.
  kDatabaseSetAside,  // The database could not be read, and a new one was begun beside it.
  kDatabaseDamaged,   // Part of the database could not be read or written, and it stays in place.
};

// A notice already noted in this run is not noted again.
void Note(DataFolderNotice notice);
// What was noted since the last call, in the order noted.
std::vector<DataFolderNotice> TakeDataFolderNotices();

}  // namespace platform
