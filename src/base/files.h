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

// These three throw std::system_error on failure. What they wrote is in the system's hands when
// they return, so that no crash of the game can lose it. A replaced file's new contents are on the
// disk by then too; its new name, and what was appended, reach the disk a moment later, on a
// thread of its own.
void ReplaceFile(const std::string& path, std::string_view bytes,
                 FileAccess access = FileAccess::kOrdinary);
void AppendToFile(const std::string& path, std::string_view bytes);
void CreateFolders(const std::string& path);

// Writes `bytes` beside `path` and takes them to the disk on a thread of its own, and changes
// nothing else: a ReplaceFile of the same path with the same bytes and access that comes later
// then only has to move them into place, and need not wait for the disk. A ReplaceFile with any
// other bytes writes its own. A failure here is let be; the ReplaceFile will meet it again.
void PrepareReplacement(const std::string& path, std::string_view bytes,
                        FileAccess access = FileAccess::kOrdinary);

// Waits until everything written above has reached the disk and the threads that took it there
// have ended: as the program ends, and before it forks. Prepared replacements that were never
// used are thrown away.
void WaitForFilesToReachTheDisk();

// The path of `name` in the assets folder, which lies beside the running program.
std::string AssetPath(std::string_view name);

}  // namespace base
