#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace base {

// A small map that keeps its entries in the order they were added. Look-up is linear.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  // Null when absent. Valid until the map next changes.
  Value* Find(const Key& key) { return FindIn(entries_, key); }
  const Value* Find(const Key& key) const { return FindIn(entries_, key); }
  bool Contains(const Key& key) const { return Find(key) != nullptr; }

  // The key's value; a new key goes to the end.
  Value& operator[](const Key& key) {
    if (Value* value = Find(key)) return *value;
    return entries_.emplace_back(key, Value{}).second;
  }

  bool Remove(const Key& key) {
    return std::erase_if(entries_, [&](const Entry& entry) { return entry.first == key; }) > 0;
  }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  static auto FindIn(auto& entries, const Key& key) {
    const auto found = std::ranges::find(entries, key, &Entry::first);
    return found == entries.end() ? nullptr : &found->second;
  }

  std::vector<Entry> entries_;
};

}  // namespace base
