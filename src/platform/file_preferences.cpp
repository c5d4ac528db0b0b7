/*
 * Reads and changes touch only the map in memory, while a writer thread brings the file up to
 * date. A change raises changed_ and wakes that thread, which waits a moment, turns the map into
 * text under mutex_ and writes it with mutex_ released. Save does the same write on the caller's
 * thread. Where both locks are held, write_mutex_ is taken first.
 */
#include "platform/file_preferences.h"

#include <cmath>
#include <system_error>
#include <utility>

#include "base/files.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"
#include "platform/data_folder_notices.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Value = Preferences::Value;

// Changes come in bursts, and one write serves a whole burst.
constexpr auto kGatherTime = 100ms;
// The wait after a failed write; with kGatherTime a full disk would be tried ten times a second.
constexpr auto kRetryTime = 5s;

// A line is a kind, a key and a value, with a space between them; texts are percent-encoded.
std::string FormatLine(const std::string& key, const Value& value) {
  const std::string name = base::PercentEncode(key);
  if (const auto* whole = std::get_if<int>(&value)) return fmt::format("int {} {}\n", name, *whole);
  if (const auto* real = std::get_if<float>(&value)) {
    return fmt::format("float {} {}\n", name, double{*real});
  }
  return fmt::format("text {} {}\n", name, base::PercentEncode(std::get<std::string>(value)));
}

std::string FileText(const std::map<std::string, Value, std::less<>>& entries) {
  std::string text;
  for (const auto& [key, value] : entries) text += FormatLine(key, value);
  return text;
}

std::optional<Value> ParseValue(std::string_view kind, std::string_view text) {
  if (kind == "text") return base::PercentDecode(text);
  if (kind == "int") return base::ParseInt(text);
  if (kind == "float") {
    const auto real = base::ParseDouble(text);
    // Checked before the cast, since converting a double beyond float's range is undefined. NaN
    // fails the comparison too, so its line counts as damaged.
    if (real && std::abs(*real) <= std::numeric_limits<float>::max()) {
      return static_cast<float>(*real);
    }
  }
  return std::nullopt;
}

}  // namespace

FilePreferences::FilePreferences(const std::string& folder) : path_(folder + "/preferences.txt") {
  Load();
  // Started after Load, which fills the map without taking the lock.
  writer_ = std::jthread([this](std::stop_token stop) { SaveAfterChanges(stop); });
}

FilePreferences::~FilePreferences() {
  writer_.request_stop();
  writer_.join();
  // The thread leaves on a stop request without writing, so its last changes are written here,
  // once it has ended.
  Save();
}

std::optional<Value> FilePreferences::Get(std::string_view key) const {
  const std::lock_guard lock(mutex_);
  const auto found = entries_.find(key);
  if (found == entries_.end()) return std::nullopt;
  return found->second;
}

void FilePreferences::Set(std::string_view key, Value value) {
  const std::lock_guard lock(mutex_);
  // An existing entry is left as it is, so the next line compares with the old value, and setting
  // an equal one causes no write.
  const auto [entry, added] = entries_.try_emplace(std::string(key), value);
  if (!added && entry->second == value) return;
  entry->second = std::move(value);
  MarkChanged();
}

void FilePreferences::DeleteKey(std::string_view key) {
  const std::lock_guard lock(mutex_);
  if (entries_.erase(std::string(key)) > 0) MarkChanged();
}

void FilePreferences::Save() { WriteChanges(); }

void FilePreferences::PrepareSave(const Changes& changes) {
  std::string text;
  {
    const std::lock_guard lock(mutex_);
    if (!may_write_) return;
    // The extra changes go into a copy, so Get keeps giving the present values.
    auto entries = entries_;
    for (const auto& [key, value] : changes) entries.insert_or_assign(key, value);
    text = FileText(entries);
  }
  base::PrepareReplacement(path_, text);
}

void FilePreferences::Load() {
  const auto text = base::ReadFile(path_);
  if (!text) {
    // A missing file may be created, but one that exists and could not be read turns writing off
    // for as long as this object lives.
    may_write_ = !base::FileExists(path_);
    if (!may_write_) {
      base::LogError("Cannot read {}; changes will not be kept", path_);
      Note(DataFolderNotice::kNotKept);
    }
    return;
  }
  for (const auto& line : base::Split(*text, '\n')) {
    if (line.empty()) continue;
    const auto fields = base::Split(line, ' ');
    if (auto value = fields.size() == 3 ? ParseValue(fields[0], fields[2]) : std::nullopt) {
      entries_[base::PercentDecode(fields[1])] = std::move(*value);
    } else {
      base::LogWarning("Skipped a damaged line of {}", path_);
    }
  }
}

void FilePreferences::MarkChanged() {
  // With writing turned off this stays false, so the thread sleeps on and WriteChanges finds
  // nothing to do.
  changed_ = may_write_;
  wake_.notify_one();
}

void FilePreferences::SaveAfterChanges(std::stop_token stop) {
  std::chrono::milliseconds delay = kGatherTime;
  while (true) {
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return changed_; });
      // The condition is never true, so further changes do not cut the delay short; only time or a
      // stop request ends it. Changes at 0 ms and 60 ms share the write at about 100 ms.
      wake_.wait_for(lock, stop, delay, [] { return false; });
    }
    if (stop.stop_requested()) return;
    delay = WriteChanges() ? kGatherTime : kRetryTime;
  }
}

bool FilePreferences::WriteChanges() {
  const std::lock_guard one_write(write_mutex_);
  std::string text;
  {
    const std::lock_guard lock(mutex_);
    // Lowered before the write, so that a change made while the file is being written raises it
    // again and is not lost.
    if (!std::exchange(changed_, false)) return true;
    text = FileText(entries_);
  }
  try {
    base::ReplaceFile(path_, text);
    failure_logged_ = false;
    return true;
  } catch (const std::system_error& error) {
    // Repeated failures log one error; a successful write lets the next failure be logged again.
    if (!std::exchange(failure_logged_, true)) {
      base::LogError("Cannot save the preferences: {}", error.what());
    }
    Note(DataFolderNotice::kNotKept);
    // The values are still unwritten, so the flag goes back up for the thread or the next Save to
    // try again.
    const std::lock_guard lock(mutex_);
    MarkChanged();
    return false;
  }
}

}  // namespace platform
