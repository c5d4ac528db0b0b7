// Secrets in an owner-only file, each sealed under a random key made for this installation.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/secret_store.h"

namespace platform {

class SealedSecretStore : public SecretStore {
 public:
  explicit SealedSecretStore(const std::string& folder);

  std::optional<std::string> Get(std::string_view key) const override;
  void Set(std::string_view key, std::string secret) override;

 private:
  void LoadSealingKey();
  void LoadSecrets();
  std::optional<std::string> ReadIfPresent(const std::string& path);
  void Write();

  const std::string key_path_;
  const std::string secrets_path_;
  std::string sealing_key_;
  bool sealing_key_stored_ = false;
  // False when a file is there that could not be read: what it holds must not be replaced.
  bool may_write_ = true;
  // Lines that would not open. They are written back, since a restored key may yet open them.
  std::vector<std::string> unopened_;

  mutable std::mutex mutex_;
  std::map<std::string, std::string, std::less<>> secrets_;
  bool unwritten_ = false;
};

}  // namespace platform
