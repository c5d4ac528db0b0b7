// Whole files of the data folder. Nothing here throws, a failed write leaves the old content, and
// every operation is safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace state {

class FileHelper {
 public:
  // The path of `name` in `folder`, for a name made from outside text: a level id, a title, an
  // address. A name that would lead elsewhere is logged and gives nothing.
  static std::optional<std::string> PathIn(const std::string& folder, std::string_view name);

  static bool Exists(const std::string& path);
  static std::optional<std::string> ReadAllText(const std::string& path);
  static std::optional<std::string> ReadAllBytes(const std::string& path);

  // These log their failure and answer false.
  static bool WriteAllText(const std::string& path, std::string_view text);
  static bool WriteAllBytes(const std::string& path, std::string_view bytes);
  static bool CreateFolder(const std::string& path);
  // The folder and its sub-folders stay. It stops at the first failure.
  static bool DeleteFilesIn(const std::string& folder);

  // Fails in silence, since the crash log is written with it.
  static bool AppendAllText(const std::string& path, std::string_view text);
};

}  // namespace state
