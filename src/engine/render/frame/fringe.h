#pragma once

#include "engine/render/mesh.h"

namespace render {

// Flat shapes in the xy plane, each with a fringe around it that fades out, which smooths their
// edges without multisampling. The fringe has no width of its own: the shader moves each vertex a
// pixel along its normal, and only the outer ones have any.
Geometry WithFringes(const Geometry& shapes);

}  // namespace render
