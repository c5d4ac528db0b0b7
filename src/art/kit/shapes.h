// The soft shapes that everything is made of. They are white, and centred on the origin unless said
// otherwise. `sides` is the number of faces around one, and decides what it costs.
#pragma once

#include "art/kit/model.h"
#include "art/kit/outline.h"

namespace art {

inline constexpr int kUsualSides = 12;

// With edges rounded by `bevel`, in `steps` faces: 60 triangles for 1, 140 for 2.
Model Box(engine::Vec3 size, float bevel, int steps = 1);
Model Sphere(float radius, int sides = kUsualSides);
// The upper half of a sphere, open below.
Model Dome(float radius, int sides = kUsualSides);

// These stand along y. `height` is the whole height.
Model Capsule(float radius, float height, int sides = 8);
Model Cylinder(float radius, float height, float bevel = 0, int sides = kUsualSides);
// With its base on y = 0, and a blunt tip.
Model Cone(float radius, float height, int sides = kUsualSides);
// Lying flat.
Model Torus(float radius, float tube_radius, int sides = 16, int tube_sides = 6);
// A profile of (radius, y) points, from the bottom to the top, spun about y. A point given twice
// makes a sharp edge.
Model Lathe(const std::vector<engine::Vec2>& profile, int sides = kUsualSides);
// The same for any outline, which lies in the xz plane: each point of `profile` is (margin by
// which the outline has grown, y). It is closed on top.
Model Stack(const Outline& outline, const std::vector<engine::Vec2>& profile);
// A hose through `path`, open at its ends.
Model Tube(const std::vector<engine::Vec3>& path, float radius, int sides = 6);

// These three stand in the xy plane with their front towards -z; Laid puts that front on top, with
// their +y along +z.
Model Flat(const Outline& outline);
Model Extruded(const Outline& outline, float depth, float bevel);
// A disc of `color` that fades out from `core` of its radius to its rim. Draw it blended.
Model Glow(float radius, engine::Color color, float core = 0, int sides = 16);
inline Model Laid(const Model& model) { return model.Turned(90, 0); }
// A disc of diameter 1 in the xy plane that shows the middle of its texture: a player's picture.
Model PictureDisc();

// A soft shadow on the plane y = 0 of `parent`, as a new child named "Shadow".
engine::Node& AddShadow(engine::Node& parent, float radius, float strength = 0.35f);
// The same as a model, to merge many into one part with the material of ShadowMaterial.
Model BlobShadow(float radius, float strength = 0.35f);
render::Material ShadowMaterial();

}  // namespace art
