#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <mutex>
#include <system_error>

namespace base {
namespace {

namespace fs = std::filesystem;

// An open file. Every failure is thrown with the file's path.
class File {
 public:
  File(std::string path, int flags, mode_t mode = 0644)
      : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC, mode)) {
    if (descriptor_ < 0) Fail();
  }
  ~File() { close(descriptor_); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  std::string ReadAll() {
    std::string bytes;
    char chunk[1 << 16];
    while (const ssize_t count = read(descriptor_, chunk, sizeof chunk)) {
      if (count < 0 && errno != EINTR) Fail();
      if (count > 0) bytes.append(chunk, count);
    }
    return bytes;
  }

  void Write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) Fail();
      if (count > 0) bytes.remove_prefix(count);
    }
  }

  void Sync() {
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (fsync(descriptor_) != 0 && errno != EINVAL) Fail();
  }

 private:
  [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), path_); }

  std::string path_;
  int descriptor_;
};

}  // namespace

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(kForbidden) == std::string_view::npos;
}

bool FileExists(const std::string& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

std::optional<std::string> ReadFile(const std::string& path) {
  try {
    return File(path, O_RDONLY).ReadAll();
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

void ReplaceFile(const std::string& path, std::string_view bytes, FileAccess access) {
  // The temporary name is fixed, so that crashes leave one leftover and not a pile of them.
  static std::mutex one_writer;
  const std::lock_guard lock(one_writer);
  const std::string temporary = path + ".tmp";
  unlink(temporary.c_str());
  try {
    File file(temporary, O_WRONLY | O_CREAT | O_EXCL,
              access == FileAccess::kOwnerOnly ? 0600 : 0644);
    file.Write(bytes);
    file.Sync();
    fs::rename(temporary, path);
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
  File(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void AppendToFile(const std::string& path, std::string_view bytes) {
  File file(path, O_WRONLY | O_CREAT | O_APPEND);
  file.Write(bytes);
  file.Sync();
}

void CreateFolders(const std::string& path) { fs::create_directories(path); }

std::string AssetPath(std::string_view name) {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder / name;
}

}  // namespace base
