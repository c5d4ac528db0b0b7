// Preferences held in memory and written to one text file by a thread of their own, so that no
// frame waits for the disk. While the file cannot be written, the values last for this run.
#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/preferences.h"

namespace platform {

class FilePreferences : public Preferences {
 public:
  explicit FilePreferences(const std::string& folder);
  ~FilePreferences() override;

  std::optional<Value> Get(std::string_view key) const override;
  void Set(std::string_view key, Value value) override;
  void DeleteKey(std::string_view key) override;
  void Save() final;
  void PrepareSave(const Changes& changes) final;

 private:
  void Load();
  void MarkChanged();
  void SaveAfterChanges(std::stop_token stop);
  // False while changes remain unwritten.
  bool WriteChanges();

  const std::string path_;
  // False when a file is there that could not be read: what it holds must not be replaced.
  bool may_write_ = true;

  mutable std::mutex mutex_;
  std::map<std::string, Value, std::less<>> entries_;
  bool changed_ = false;
  std::condition_variable_any wake_;

  // Held from taking a snapshot until it is on disk, so that an older one never lands last.
  std::mutex write_mutex_;
  bool failure_logged_ = false;

  std::jthread writer_;
};

}  // namespace platform
