/*
 * Settles where the game keeps its data and makes sure that folder exists before the stores that
 * use it are built.
 */
#include "platform/installation.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "base/files.h"
#include "base/log.h"
#include "platform/data_folder_notices.h"

namespace platform {
namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string HomeFolder() {
  if (std::string home = Environment("HOME"); !home.empty()) return home;
  // Without HOME the user database answers, and failing that the current folder.
  const passwd* user = getpwuid(getuid());
  return user ? user->pw_dir : ".";
}

// Drops trailing slashes but keeps the root: "/data//" becomes "/data", and "/" stays. The path is
// returned even when creating it failed.
std::string PrepareFolder(std::string folder) {
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  try {
    base::CreateFolders(folder);
  } catch (const std::system_error& error) {
    base::LogError("Cannot create the data folder, so nothing will be saved: {}", error.what());
    Note(DataFolderNotice::kNotKept);
  }
  return folder;
}

}  // namespace

std::string DefaultDataFolder() {
  const std::string data_home = Environment("XDG_DATA_HOME");
  // The XDG rules have relative paths ignored, so only an absolute one counts.
  if (data_home.starts_with('/')) return data_home + "/tazumo";
  return HomeFolder() + "/.local/share/tazumo";
}

Installation::Installation(const std::string& data_folder) : folder_(PrepareFolder(data_folder)) {}

}  // namespace platform
