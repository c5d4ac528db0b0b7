/*
 * Shows a long list through a few pooled rows: those that scroll out of view go back to the pool,
 * and those that come in are taken from it, placed and filled. `rows_` maps each item to its row,
 * and only OnScrolled() adds to it. The other calls drop rows or change the content's height, and
 * the scroll view's next late update makes up the rest.
 */
#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/pool.h"
#include "engine/ui/canvas.h"

namespace ui {
namespace {

constexpr int kPastAnyRow = std::numeric_limits<int>::max();

}  // namespace

RecyclingList& RecyclingList::Create(engine::Node& parent, std::string name, engine::Template row,
                                     float row_height) {
  auto& list = Add<RecyclingList>(parent, std::move(name));
  list.row_template = std::move(row);
  list.row_height = row_height;
  list.MakeContent();
  list.Content().Flowing(Flow::kStack);
  return list;
}

void RecyclingList::SetTotalCount(int count) {
  total_count_ = std::max(count, 0);
  Content().Height(ContentLength());
}

void RecyclingList::ClearCells() {
  GiveBack(0, kPastAnyRow);
  SetTotalCount(0);
  ScrollTo(0);
}

void RecyclingList::RefillCells() {
  GiveBack(0, kPastAnyRow);
  ScrollTo(0);
  if (!Running()) return;
  UpdateLayout();
  OnScrolled();
}

void RecyclingList::RefreshCells() {
  // Walks a copy, because filling a row runs callbacks that may change `rows_`; each entry is
  // checked against the live map before use.
  for (const auto& [index, row] : std::map(rows_)) {
    if (row && RowAt(index) == row.get() && index < total_count_) Fill(*row, index);
  }
}

void RecyclingList::DeleteRow(engine::Node& row) {
  const auto found = std::ranges::find(rows_, &row, [](auto& entry) { return entry.second.get(); });
  if (found == rows_.end()) return;
  // Every later item moves down one index, so the rows from here on would show the wrong items.
  GiveBack(found->first, kPastAnyRow);
  SetTotalCount(total_count_ - 1);
}

engine::Node* RecyclingList::RowAt(int index) const {
  const auto found = rows_.find(index);
  return found == rows_.end() ? nullptr : found->second.get();
}

float RecyclingList::ContentLength() const {
  // Rounds up: 7 items in 3 columns make (7 + 2) / 3 = 3 lines.
  const int lines = (total_count_ + columns - 1) / columns;
  return std::max(lines * Pitch() - Content().gap, 0.f) + Content().padding.Total().y;
}

void RecyclingList::OnScrolled() {
  if (total_count_ > 0 && ViewLength() == 0) UpdateLayout();
  const float top = Scrolled() - Content().padding.top;
  const int first = std::max(static_cast<int>(std::floor(top / Pitch())), 0) * columns;
  const int end = static_cast<int>(std::ceil((top + ViewLength()) / Pitch())) * columns;
  GiveBack(0, first);
  GiveBack(std::min(end, total_count_), kPastAnyRow);
  for (int index = first; index < std::min(end, total_count_); ++index) {
    if (!rows_.contains(index)) AddRow(index);
  }
}

// At least 1, since OnScrolled() divides by it.
float RecyclingList::Pitch() const { return std::max(row_height + Content().gap, 1.f); }

void RecyclingList::GiveBack(int from, int to) {
  // One at a time, since a row may call the list when it is disabled.
  for (auto next = rows_.lower_bound(from); next != rows_.end() && next->first < to;
       next = rows_.lower_bound(from)) {
    // Leaves the map before the pool gets it, so a call from the row finds the list consistent.
    const engine::Handle<engine::Node> row = rows_.extract(next).mapped();
    if (row) engine::Pool::Shared().Give(*row);
  }
}

void RecyclingList::AddRow(int index) {
  engine::Node& row = engine::Pool::Shared().Take(row_template, Content());
  const auto entry = rows_.emplace(index, row).first;
  // The map is sorted by item, so its position there keeps siblings in item order.
  row.SetSiblingIndex(static_cast<int>(std::distance(rows_.begin(), entry)));

  const int column = index % columns;
  // Gives each column the same total margin, so cells stay equally wide. With 3 columns and a gap
  // of 12, the left and right margins are 0 and 8, 4 and 4, 8 and 0.
  const float gap_share = Content().gap / columns;
  Rect& place = Rect::Of(row).FillWidth(1.f / columns).Height(row_height);
  place.margin = {gap_share * column, index / columns * Pitch(), gap_share * (columns - 1 - column),
                  0};
  place.anchor = {static_cast<float>(column) / std::max(columns - 1, 1), 1};
  Fill(row, index);
}

void RecyclingList::Fill(engine::Node& row, int index) {
  if (auto* cell = row.Find<ListCell>()) cell->Guarded([&] { cell->ScrollCellIndex(index); });
  Guarded([&] { RowFilled.Raise(row, index); });
}

}  // namespace ui
