#pragma once
// The low-poly meshes of the engine's shapes, built once: plain triangle lists inside the
// unit box [-0.5, 0.5]^3, each touching every face of it (a plane only x and z), so a
// ShapeRenderer's size scales them to its extents. Round shapes have few sides on purpose:
// flat-shaded facets are the game's look.

#include <vector>

#include "engine/Math.h"
#include "engine/render/ShapeRenderer.h"

namespace app {

// Three corners per triangle.
std::vector<engine::Vec3> ShapeTriangles(engine::Shape shape);

}  // namespace app
