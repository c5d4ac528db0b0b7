/*
 * Builds the editor's scrolling row of tools, and for each tool the object that follows the finger
 * when it is dragged out. A tap goes to ButtonLevelMaking, while a drag goes through the tile's
 * own handler to LevelMakingDragManager. Tiles, captions and dragged objects are all made in one
 * pass over kTools, so they share its order.
 */
#include "art/board/marks.h"
#include "art/ui/widgets.h"
#include "engine/ui/scroll_view.h"
#include "puzzle/editor/button_level_making.h"
#include "puzzle/editor/level_making_drag_manager.h"
#include "puzzle/powers/drag_preview.h"
#include "scenes/editor/panels.h"
#include "scenes/play/controls.h"

namespace scenes::editor {
namespace {

using engine::Node;
using puzzle::ButtonLevelMaking;

constexpr float kSnapHold = 25;  // Pixels.
// Narrower than the power bar's tiles, so that every tool is in sight beside the play button.
constexpr float kToolWidth = 80;
// Thirteen tiles of 80 with twelve gaps of 4 come to 13 * 80 + 12 * 4 = 1088, before any padding.
constexpr float kToolGap = 4;

// In the order of the tools.
constexpr std::array<const char*, puzzle::kTools.size()> kCaptions{
    "Cube",  "Dry",    "Crumbly", "Start",  "Home",   "Mine", "Shield",
    "Arrow", "Portal", "Slider",  "Jumper", "Double", "Aimed"};

// Builds what follows the finger on `preview`, and gives the picture for the button.
ui::Sprite DressTool(puzzle::CubeKind makes, Node& preview) {
  // Generic because a mark and a cube's style are different types, and both need the same two
  // steps.
  const auto dress = [&](auto look) {
    art::BuildDragPreview(preview, look);
    return ui::Sprite(art::IconOf(look));
  };
  const auto mark = MarkOf(makes);
  // A mark goes first. A tool without one must make a kind of ground, or value() throws.
  return mark ? dress(*mark) : dress(StyleOf(GroundOf(makes).value()));
}

}  // namespace

void BuildToolBar(Node& row, Node& camera) {
  auto& screen = camera.Get<ButtonLevelMaking>();
  auto& preview = camera.Add<puzzle::DragPreview>();
  preview.objectDistance = kSnapHold;
  auto& drag = camera.Add<puzzle::LevelMakingDragManager>();
  // Beside the camera in the scene and not on the canvas, as these are objects of the board's
  // world. The camera must therefore have a parent.
  Node& previews = camera.Parent()->AddChild("DragPreviews");

  auto& tray = art::Glass(row).Named("ToolBar").Padding({art::kTightGap, 0});
  auto& bar = ui::ScrollView::Create(tray, "Tools", ui::Axis::kHorizontal);
  bar.Content().Padding({art::kTightGap, 10}).Gap(kToolGap);

  // Captions are matched by position alone, so a tool put into the middle of kTools needs its
  // caption at the same place. One left out at the end gives a null caption and no compile error.
  for (int i = 0; const auto& [tool, makes, category] : puzzle::kTools) {
    const std::string name(base::NameOf(tool));
    // Inactive, so nothing is seen until a drag calls for it.
    Node& in_hand = previews.AddInactiveChild(name);
    preview.PowerObjects.emplace_back(in_hand);
    auto& button = art::TileButton(bar.Content(), name, DressTool(makes, in_hand), kCaptions[i++]);
    button.Size(kToolWidth, kToolTileSize).OnClick(screen, &ButtonLevelMaking::ButtonPressed, tool);
    // The handler gets the scroll view as well, because a finger on a tile may mean to scroll the
    // bar or to take the tool.
    button.node().Add<puzzle::LevelMakingDragEventHandler>(drag, bar, tool);
    screen.powerButtons[tool] = button;
  }
  // After the loop, since it compares the tiles with one another.
  art::MatchTileCaptions(bar.Content());
}

}  // namespace scenes::editor
