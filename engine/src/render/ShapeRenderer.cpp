#include "engine/render/ShapeRenderer.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/render/RenderWorld.h"

namespace engine {

void ShapeRenderer::DeclareFields(Fields& f) {
    f("shape", shape);
    f("size", size);
    f("color", color);
}

BoundingSphere ShapeRenderer::WorldBounds() const {
    // Every shape fits the box of `size`; the box's corners under the node's drawn matrix
    // bound it. Column lengths carry the scale of the node and all its parents.
    const Mat4 world = node().DrawnToWorld();
    Vec3 extents = glm::abs(size) * 0.5f;
    if (shape == Shape::Plane) extents.y = 0;
    Vec3 half{glm::length(Vec3(world[0])) * extents.x, glm::length(Vec3(world[1])) * extents.y,
              glm::length(Vec3(world[2])) * extents.z};
    return {Vec3(world[3]), glm::length(half)};
}

void ShapeRenderer::OnEnabled() {
    RenderWorld::For(scene()).Add(*this);
}

void ShapeRenderer::OnDisabled() {
    if (auto* world = scene().GetSystem<RenderWorld>()) world->Remove(*this);
}

}  // namespace engine
