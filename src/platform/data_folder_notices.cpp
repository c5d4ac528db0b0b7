/*
 * Keeps one list of notices behind one lock. Entries stay in the list after they are told, so that
 * a notice noted again later is still found to be a duplicate.
 */
#include "platform/data_folder_notices.h"

#include <algorithm>
#include <mutex>

#include "base/run_state.h"

namespace platform {
namespace {

struct Notes {
  std::vector<DataFolderNotice> noted;
  // How many of noted were handed out: with three noted and told at 2, the next call gives the
  // third alone.
  std::size_t told = 0;
};

std::mutex& NotesLock() {
  static std::mutex lock;
  return lock;
}

Notes& TheNotes() {
  static Notes& notes = base::RunState<Notes>();
  return notes;
}

}  // namespace

void Note(DataFolderNotice notice) {
  const std::lock_guard lock(NotesLock());
  auto& notes = TheNotes();
  if (std::ranges::count(notes.noted, notice) == 0) notes.noted.push_back(notice);
}

std::vector<DataFolderNotice> TakeDataFolderNotices() {
  const std::lock_guard lock(NotesLock());
  auto& notes = TheNotes();
  std::vector<DataFolderNotice> untold(notes.noted.begin() + notes.told, notes.noted.end());
  notes.told = notes.noted.size();
  return untold;
}

}  // namespace platform
