// Where the section headers of a recycled list stand. A position counts the headers that stand
// before it; a data index does not.
#pragma once

#include <string>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"

namespace social {

class ListSections {
 public:
  // `data` with `header` put before each wanted data index, in ascending order. An index past the
  // data is logged and left out.
  template <class T>
  std::vector<T> Place(const std::vector<T>& data, const std::vector<int>& wanted, T header) {
    std::vector<T> placed = data;
    positions_.clear();
    for (const int index : wanted) {
      if (!base::HasIndex(data, index)) {
        base::LogWarning(
            "InfiniteListPopulator.InitTableView() section index {} value is larger than last "
            "data index and is ignored",
            index);
        continue;
      }
      const int position = index + static_cast<int>(positions_.size());
      placed.insert(placed.begin() + position, header);
      positions_.push_back(position);
    }
    return placed;
  }

  // Headers at positions below `position`.
  int Before(int position) const;
  int GetRealIndexForItem(int position) const { return position - Before(position); }
  int GetJumpIndexForItem(int data_index) const { return data_index + Before(data_index); }
  bool IsHeader(int position) const;
  const std::vector<int>& Positions() const { return positions_; }
  static std::string GetTitleForSection(int section);

 private:
  std::vector<int> positions_;
};

}  // namespace social
