// A vertical list of any length that keeps rows only for the items in view. Rows come from the
// shared pool and outlive the scene, so their template must capture nothing of it.
#pragma once

#include <map>

#include "engine/ui/scroll_view.h"

namespace ui {

// A component on a row's top node, told whenever the row is to show another item.
class ListCell : public engine::Component {
 public:
  virtual void ScrollCellIndex(int index) = 0;
};

class RecyclingList : public Widget<RecyclingList, ScrollView> {
 public:
  static RecyclingList& Create(engine::Node& parent, std::string name, engine::Template row,
                               float row_height);

  RecyclingList() : Widget(Axis::kVertical) {}

  int TotalCount() const { return total_count_; }
  // Rows in view stay as they are; later ones appear, and those past the end go, within the frame.
  void SetTotalCount(int count);

  // Gives back every row and sets the count to 0.
  void ClearCells();
  // Goes to the top and fills the rows anew: at once if the list is shown, else when it next is.
  void RefillCells();
  // Fills the rows in view anew, where they are.
  void RefreshCells();
  // Takes out that row's item. The rows behind it move up, and are filled anew late in the frame.
  void DeleteRow(engine::Node& row);

  // Null when that item is not in view.
  engine::Node* RowAt(int index) const;

  float ContentLength() const override;

  engine::Template row_template;
  float row_height = 0;
  int columns = 1;  // Gaps and margins are the `gap` and `padding` of Content().

  // After the row's own ListCell was told.
  base::Signal<engine::Handle<engine::Node>, int> RowFilled;

 private:
  void OnScrolled() override;

  float Pitch() const;
  void GiveBack(int from, int to);
  void AddRow(int index);
  void Fill(engine::Node& row, int index);

  // By item. A row that somebody destroyed leaves its place empty until the next refill.
  std::map<int, engine::Handle<engine::Node>> rows_;
  int total_count_ = 0;
};

}  // namespace ui
