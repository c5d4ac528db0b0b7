// The protected store, for passwords and tokens. Reach it with base::Use<platform::SecretStore>().
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Safe from any thread, and no operation fails. What it holds is kept out of the log.
class SecretStore {
 public:
  virtual ~SecretStore() = default;

  virtual std::optional<std::string> Get(std::string_view key) const = 0;
  // On disk when it returns; if it cannot be written, the secret lasts for this run.
  virtual void Set(std::string_view key, std::string secret) = 0;
};

}  // namespace platform
