// What stands on a cube, and the other places that show the same things: the direction dial, the
// preview of a drag and the icons of the bars.
#pragma once

#include "art/board/cubes.h"
#include "engine/render/texture.h"

namespace art {

enum class Mark {
  kStart,
  kHome,
  kMine,
  kShield,
  kArrow,
  kPortal,
  kSlider,
  kJumper,
  kDoubleJumper,
  kDirectedJumper,
};

// Each pair has a colour and an emblem of its own.
inline constexpr int kPortalLooks = 10;

// The first children of anything that shows marks; a cube has them.
void AddMarkParts(engine::Node& cube);

// Replaces whatever the cube shows. `direction` is one of the scene's four level axes, and counts
// for a start, an arrow, a slider and a directed jumper. A slider's belt is the MeshRenderer of
// child kSliderChild; it runs the right way when its texture offset moves by (-x, -z) of
// `direction`.
void ShowMark(engine::Node& cube, Mark mark, engine::Vec3 direction = engine::kRight, int pair = 0);
void HideMark(engine::Node& cube);
// How high above the cube's top a walker stands on its mark; 0 for a bare cube or any other node.
float TreadHeight(const engine::Node& cube);

// The dial for a start, an arrow, a slider or a directed jumper, to stand 0.61 above a cube's
// centre. It is tagged "DirArrow", and its children "Up", "Down", "Right", "Left" and "Cancel" have
// colliders.
engine::Template ChooserTemplate(Mark mark);

// Fills `node` with what follows the finger, and turns it to look along the board's camera. It has
// no collider, and sits on a cube when it is 0.51 above its centre.
void BuildDragPreview(engine::Node& node, Mark mark);
void BuildDragPreview(engine::Node& node, CubeStyle style, int world = 0);

// Square pictures.
render::TexturePtr IconOf(Mark mark);
render::TexturePtr IconOf(CubeStyle style);

}  // namespace art
