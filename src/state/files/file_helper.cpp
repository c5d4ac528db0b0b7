/*
 * Gives the game file access that reports failure in its result instead of throwing file errors:
 * reads return an optional, writes a bool. Only PathIn checks a name; the other methods use the
 * path as given.
 */
#include "state/files/file_helper.h"

#include <filesystem>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "state/util/attempt.h"

namespace state {

// With folder "/data", the name "a.png" gives "/data/a.png"; a name that is not plain gives
// nothing.
std::optional<std::string> FileHelper::PathIn(const std::string& folder, std::string_view name) {
  if (base::IsPlainFileName(name)) return fmt::format("{}/{}", folder, name);
  base::LogWarning("Refused \"{}\" as a file name", base::PercentEncode(name, "/\\ "));
  return std::nullopt;
}

bool FileHelper::Exists(const std::string& path) { return base::FileExists(path); }

std::optional<std::string> FileHelper::ReadAllText(const std::string& path) {
  return base::ReadFile(path);
}

std::optional<std::string> FileHelper::ReadAllBytes(const std::string& path) {
  return base::ReadFile(path);
}

bool FileHelper::WriteAllText(const std::string& path, std::string_view text) {
  return Attempt("Error Writing text to file", [&] { base::ReplaceFile(path, text); });
}

bool FileHelper::WriteAllBytes(const std::string& path, std::string_view bytes) {
  return Attempt("Error Writing Bytes to file", [&] { base::ReplaceFile(path, bytes); });
}

bool FileHelper::CreateFolder(const std::string& path) {
  return Attempt("Can not create", [&] { base::CreateFolders(path); });
}

bool FileHelper::DeleteFilesIn(const std::string& folder) {
  return Attempt("Cannot empty a folder", [&] {
    // Does not descend, so subfolders and their contents stay. An error midway leaves the files
    // already removed gone.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      if (!entry.is_directory()) std::filesystem::remove(entry);
    }
  });
}

// Adds no log message on failure, unlike the writers above; exceptions other than system errors
// pass through.
bool FileHelper::AppendAllText(const std::string& path, std::string_view text) {
  try {
    base::AppendToFile(path, text);
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace state
