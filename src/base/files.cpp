#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <pthread.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

#include "base/log.h"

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
  ~File() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  File(File&& other) noexcept
      : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}
  File& operator=(File&&) = delete;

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

// Takes what has been written from the kernel's cache to the disk on a thread of its own, so that
// a save never waits for the disk. A kill cannot lose what the kernel already holds; only a power
// cut in the moment before the sync can.
class Syncs {
 public:
  struct Job {
    std::optional<File> file;
    std::string folder;
    bool failed = false;  // Read once `done` is set.
    std::atomic<bool> done = false;
  };

  // Syncs the file when there is one, and then the folder when one is named.
  static std::shared_ptr<const Job> Start(std::optional<File> file, std::string folder = {}) {
    auto job = std::make_shared<Job>(std::move(file), std::move(folder));
    Syncs& syncs = Only();
    const std::lock_guard lock(syncs.mutex_);
    std::erase_if(syncs.running_, [](Running& sync) {
      if (!sync.job->done) return false;
      sync.thread.join();
      return true;
    });
    try {
      syncs.running_.push_back({job, std::thread([job] { Run(*job); })});
    } catch (const std::system_error&) {
      Run(*job);  // No thread to spare: this one waits instead.
    }
    return job;
  }

  static void Await(const Job& job) { job.done.wait(false); }

  static void WaitForAll() {
    Syncs& syncs = Only();
    const std::lock_guard lock(syncs.mutex_);
    for (auto& sync : syncs.running_) sync.thread.join();
    syncs.running_.clear();
  }

 private:
  struct Running {
    std::shared_ptr<Job> job;
    std::thread thread;
  };

  // Never destroyed, so that the syncs still running as the program ends are let be.
  static Syncs& Only() {
    static Syncs* const only = new Syncs;
    return *only;
  }

  // A child of fork has none of its parent's threads, and forgets them.
  Syncs() {
    forking_ = this;
    pthread_atfork([] { forking_->mutex_.lock(); }, [] { forking_->mutex_.unlock(); },
                   [] {
                     // Their threads stay with the parent; here they count as failed.
                     for (Running& sync : forking_->running_) {
                       if (sync.job->done) continue;
                       sync.job->failed = true;
                       sync.job->done = true;
                     }
                     // Kept from their destructors, and never joined.
                     new std::vector<Running>(std::move(forking_->running_));
                     forking_->running_.clear();
                     forking_->mutex_.unlock();
                   });
  }

  static void Run(Job& job) {
    try {
      if (job.file) job.file->Sync();
      if (!job.folder.empty()) File(job.folder, O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& error) {
      LogError("Cannot sync a saved file to the disk: {}", error.what());
      job.failed = true;
    }
    job.done = true;
    job.done.notify_all();
  }

  static inline Syncs* forking_ = nullptr;
  std::mutex mutex_;
  std::vector<Running> running_;
};

// Replacements written ahead, by the path that they are to replace. Their temporary files are
// on their way to the disk.
class Prepared {
 public:
  // Held by every replacement, so that one path has one temporary file at a time.
  static std::mutex& Writing() {
    static std::mutex writing;
    return writing;
  }

  static void Add(const std::string& path, std::string_view bytes, FileAccess access,
                  std::shared_ptr<const Syncs::Job> sync) {
    All().insert_or_assign(path, Replacement{std::string(bytes), access, std::move(sync)});
  }

  // Whether the temporary file of `path` holds `bytes` and has reached the disk. Either way the
  // path has nothing prepared any more.
  static bool Take(const std::string& path, std::string_view bytes, FileAccess access) {
    const auto found = All().find(path);
    if (found == All().end()) return false;
    const Replacement replacement = std::move(found->second);
    All().erase(found);
    Syncs::Await(*replacement.sync);
    return !replacement.sync->failed && replacement.bytes == bytes && replacement.access == access;
  }

  // Those that were never used.
  static void DropAll() {
    for (auto& [path, replacement] : All()) {
      Syncs::Await(*replacement.sync);
      unlink((path + ".tmp").c_str());
    }
    All().clear();
  }

 private:
  struct Replacement {
    std::string bytes;
    FileAccess access;
    std::shared_ptr<const Syncs::Job> sync;
  };

  // Never destroyed, like the syncs that it waits for.
  static std::map<std::string, Replacement>& All() {
    static auto* const all = new std::map<std::string, Replacement>;
    return *all;
  }
};

mode_t ModeFor(FileAccess access) { return access == FileAccess::kOwnerOnly ? 0600 : 0644; }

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
  const std::lock_guard lock(Prepared::Writing());
  const std::string temporary = path + ".tmp";
  if (Prepared::Take(path, bytes, access)) {
    std::error_code failed;
    fs::rename(temporary, path, failed);
    if (!failed) {
      Syncs::Start(std::nullopt, fs::absolute(path).parent_path());
      return;
    }
  }
  unlink(temporary.c_str());
  try {
    File file(temporary, O_WRONLY | O_CREAT | O_EXCL, ModeFor(access));
    file.Write(bytes);
    // On the disk before it takes the old file's place, so that no power cut can leave neither,
    // and a disk that fills only as it syncs still fails the save. Only the new name may wait.
    file.Sync();
    fs::rename(temporary, path);
    Syncs::Start(std::nullopt, fs::absolute(path).parent_path());
  } catch (const std::system_error&) {
    unlink(temporary.c_str());
    throw;
  }
}

void PrepareReplacement(const std::string& path, std::string_view bytes, FileAccess access) {
  const std::lock_guard lock(Prepared::Writing());
  const std::string temporary = path + ".tmp";
  Prepared::Take(path, {}, access);  // What was written ahead of this goes.
  unlink(temporary.c_str());
  try {
    File file(temporary, O_WRONLY | O_CREAT | O_EXCL, ModeFor(access));
    file.Write(bytes);
    Prepared::Add(path, bytes, access, Syncs::Start(std::move(file)));
  } catch (const std::system_error&) {
    unlink(temporary.c_str());  // The replacement then writes it all itself.
  }
}

void AppendToFile(const std::string& path, std::string_view bytes) {
  File file(path, O_WRONLY | O_CREAT | O_APPEND);
  file.Write(bytes);
  Syncs::Start(std::move(file));
}

void WaitForFilesToReachTheDisk() {
  {
    const std::lock_guard lock(Prepared::Writing());
    Prepared::DropAll();
  }
  Syncs::WaitForAll();
}

void CreateFolders(const std::string& path) { fs::create_directories(path); }

std::string AssetPath(std::string_view name) {
  static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
  return folder / name;
}

}  // namespace base
