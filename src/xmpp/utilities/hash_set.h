// A set that keeps the order in which its values came, and its enumerator.
#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace xmpp {

template <class T>
class HashSet {
 public:
  // False when the value is there already.
  bool Add(const T& value) {
    if (Contains(value)) return false;
    values_.push_back(value);
    return true;
  }
  bool Remove(const T& value) { return std::erase(values_, value) > 0; }
  bool Contains(const T& value) const { return std::ranges::find(values_, value) != values_.end(); }
  int Count() const { return static_cast<int>(values_.size()); }
  // By position in the order of adding; throws std::out_of_range outside it.
  const T& operator[](int index) const { return values_.at(static_cast<std::size_t>(index)); }

 private:
  std::vector<T> values_;
};

template <class T>
class TEnumrator {
 public:
  explicit TEnumrator(const HashSet<T>& set) : hashSet(set) {}

  bool MoveNext() {
    if (++curIndex >= hashSet.Count()) {
      curIndex = hashSet.Count();
      return false;
    }
    currItem = hashSet[curIndex];
    return true;
  }
  // Empty before the first step.
  const std::optional<T>& Current() const { return currItem; }
  void Reset() { curIndex = -1; }
  void Dispose() {}

 private:
  const HashSet<T>& hashSet;
  int curIndex = -1;
  std::optional<T> currItem;
};

}  // namespace xmpp
