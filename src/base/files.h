// Whole files, written so that a crash or a full disk never costs the old content.
// Paths are text, and so are bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// The check for every file name made from outside text: refuses "", ".", ".." and any name that
// holds "/", "\" or NUL.
bool IsPlainFileName(std::string_view name);

bool FileExists(const std::string& path);
// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

enum class FileAccess { kOrdinary, kOwnerOnly };

// These three throw std::system_error on failure. What they wrote is on disk when they return.
void ReplaceFile(const std::string& path, std::string_view bytes,
                 FileAccess access = FileAccess::kOrdinary);
void AppendToFile(const std::string& path, std::string_view bytes);
void CreateFolders(const std::string& path);

// The path of `name` in the assets folder, which lies beside the running program.
std::string AssetPath(std::string_view name);

}  // namespace base
