// The levels of the local level file, as a grid of pictures.
#include "art/ui/widgets.h"
#include "scenes/maps/maps.h"
#include "shell/maps/level_ui_controller.h"

namespace scenes {
namespace {

// Runs as the builder in buttonTemplate. The headline and the picture go into the button's own
// label and image fields, so code that holds a button can fill both without searching its
// children.
void BuildLevelButton(engine::Node& node) {
  art::AsListRow(node).Flowing(ui::Flow::kStack).Height(140);
  auto& button = art::Tappable(node);
  art::Image(node, art::Picture::kLevels, 84).Anchor(ui::kLeft).Margin(art::kGap);
  button.label = art::Headline(node).Offset(48, 0);
  button.image = ui::Add<ui::Image>(node, "Picture").Fill();
}

}  // namespace

// Builds the page without a single level button. The controller gets the grid's content as the
// parent and the template to build from. The result is the page's root, not page.node(), where the
// controller sits.
engine::Node& BuildSavedLevelList(engine::Node& canvas) {
  constexpr int kColumns = 5;
  auto& page = art::Page(canvas, "Saved Levels");
  page.back->SetVisible(false);
  auto& list = page.node().Add<shell::LevelUIController>();
  list.ParentPanel = art::ScrollGrid(page, kColumns).Content().node();
  list.buttonTemplate = {"SavedLevel", BuildLevelButton};
  return *page.root;
}

}  // namespace scenes
