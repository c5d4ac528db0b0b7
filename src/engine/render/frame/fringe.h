#pragma once

#include "engine/render/mesh.h"

namespace render {

// Flat shapes in the xy plane, each with a fringe around it that fades out, which smooths their
// edges without multisampling. The fringe has no width of its own: the shader moves each vertex a
// pixel along its normal, and only the outer ones have any. Each triangle's fringes follow it, so a
// run of the shapes' triangles keeps its fringes: `starts`, places in the shapes' indices where a
// triangle begins, in order, become the same places among the fringed ones.
Geometry WithFringes(const Geometry& shapes, std::vector<std::size_t>* starts = nullptr);

}  // namespace render
