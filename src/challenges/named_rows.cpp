/*
 * Keeps rows in creation order and finds them by a linear scan over node names, so a row renamed
 * elsewhere is no longer found.
 */
#include "challenges/named_rows.h"

namespace challenges {

engine::Node* NamedRows::Find(const std::string& name) const {
  for (const auto& row : rows_) {
    if (row->name == name) return row.get();
  }
  return nullptr;
}

engine::Node& NamedRows::Named(const std::string& name) {
  if (engine::Node* row = Find(name)) return *row;
  engine::Node& row = Container->Instantiate(row_template);
  row.name = name;
  rows_.emplace_back(row);
  return row;
}

void NamedRows::KeepOnly(const std::set<std::string>& names) {
  // Swapping the list out and refilling it keeps the survivors in order.
  for (const auto& row : std::exchange(rows_, {})) {
    if (names.contains(row->name)) {
      rows_.push_back(row);
    } else {
      row->SetActive(false);
      row->Destroy();
    }
  }
}

}  // namespace challenges
