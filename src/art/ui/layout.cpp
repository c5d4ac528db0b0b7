/*
 * Creates the bare rects that arrange other widgets, each a short chain of settings on a newly
 * added child, except AsColumn, which works on a node that exists.
 */
#include "art/ui/layout.h"

namespace art {

using engine::Node;

ui::Canvas& Canvas(Node& parent, std::string name, int order) {
  return parent.AddChild(std::move(name)).Add<ui::Canvas>(order);
}

ui::Rect& Layer(Node& parent, std::string name) {
  return ui::Add(parent, std::move(name)).Fill().Grow();
}

ui::Rect& Stack(Node& parent) { return ui::Add(parent, "Stack"); }

ui::Rect& Row(Node& parent, float gap) {
  return ui::Add(parent, "Row").Flowing(ui::Flow::kRow).Gap(gap);
}

ui::Rect& Column(Node& parent, float gap) { return AsColumn(ui::Add(parent, "Column"), gap); }

// Sets defaults that later calls in the chain may override, as a second Justify does. Column
// shares it, so both kinds of column behave alike.
ui::Rect& AsColumn(Node& node, float gap) {
  return ui::Rect::Of(node)
      .Flowing(ui::Flow::kColumn)
      .Gap(gap)
      .Justify(ui::Align::kStart)
      .AlignItems(ui::Align::kStretch);
}

ui::Rect& Grid(Node& parent, int columns, float gap) {
  ui::Rect& grid = ui::Add(parent, "Grid").Flowing(ui::Flow::kGrid).Gap(gap);
  // A plain field rather than a chained call, hence the named reference.
  grid.columns = columns;
  return grid;
}

ui::Rect& Spacer(Node& parent) { return ui::Add(parent, "Spacer").Grow(); }

ui::Rect& Corner(Node& parent, ui::Vec2 anchor) {
  return Row(parent).Named("Corner").Anchor(anchor).Margin(kScreenMargin);
}

}  // namespace art
