/*
 * Holds a lock on the data folder for as long as the object lives, which keeps a second run off
 * the same folder. Closing the descriptor gives it up.
 */
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace platform {
namespace {

int OpenFolder(const std::string& folder) {
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : descriptor_(OpenFolder(folder)) {
  // Only a lock held elsewhere stops the start; if the folder cannot be opened or locking fails
  // otherwise, the run goes on without one.
  if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
  close(descriptor_);
  throw std::runtime_error("It is already running on " + folder +
                           ". A second player needs a --data-dir of their own.");
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace platform
