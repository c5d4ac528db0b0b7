/*
 * Ties a folder on disk to an object's lifetime.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace support {

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "tazumo-XXXXXX") {
  // mkdtemp replaces the X's in place, so path_ then holds the real name.
  if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
