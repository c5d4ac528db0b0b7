#pragma once

#include <string>

namespace platform {

// Keeps a data folder for this process while it lives, so that two running games cannot overwrite
// each other's saves. The system lets go of it when the process ends, however that happens.
class FolderLock {
 public:
  // Creates the folder when it is missing, and throws when another game has it. A folder that
  // cannot be made or locked at all is no reason not to play.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

}  // namespace platform
