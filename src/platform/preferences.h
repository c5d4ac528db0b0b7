// Small named values that outlive the game. Reach them with base::Use<platform::Preferences>().
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// Any text is a key. Safe from any thread, and no operation fails.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;
  using Changes = std::vector<std::pair<std::string, Value>>;

  virtual ~Preferences() = default;

  virtual std::optional<Value> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, Value value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  // Changes reach the disk by themselves within a moment. This waits until they have.
  virtual void Save() = 0;
  // Writes ahead what the next Save would write once these changes are made, and changes nothing:
  // a Save that then finds exactly those changes made need not wait for the disk.
  virtual void PrepareSave(const Changes& changes) = 0;

  bool HasKey(std::string_view key) const { return Get(key).has_value(); }

  // `fallback` answers for a missing entry and for one of another kind.
  int GetInt(std::string_view key, int fallback = 0) const { return GetOr(key, fallback); }
  float GetFloat(std::string_view key, float fallback = 0) const { return GetOr(key, fallback); }
  std::string GetString(std::string_view key, std::string fallback = {}) const {
    return GetOr(key, std::move(fallback));
  }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }

 private:
  template <class T>
  T GetOr(std::string_view key, T fallback) const {
    const auto value = Get(key);
    return value && std::holds_alternative<T>(*value) ? std::get<T>(*value) : fallback;
  }
};

}  // namespace platform
