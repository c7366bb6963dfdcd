#pragma once
// A solid primitive drawn at its object's node: the building block of every low-poly model.
// Boats, planes, soldiers and buildings are trees of objects, each with one of these.
//
// The shape is centred on the node and spans `size` along the node's axes (before the node's
// own scale): a box of size (2, 1, 4) is 2 wide, 1 tall and 4 long. Round shapes take their
// radius from x and z; cylinders, cones and capsules stand along y, and a capsule's ends are
// truly round when it is twice as tall as it is wide. A plane is a flat square in x and z,
// facing up.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class Shape { Box = 0, Sphere = 1, Cylinder = 2, Cone = 3, Capsule = 4, Plane = 5 };
inline constexpr int kShapeCount = 6;

template <>
struct EnumNames<Shape> {
    static constexpr EnumEntry entries[] = {{0, "box"},  {1, "sphere"},  {2, "cylinder"},
                                            {3, "cone"}, {4, "capsule"}, {5, "plane"}};
};

struct BoundingSphere {
    Vec3 center{0, 0, 0};
    float radius = 0;
};

class ShapeRenderer : public Component {
    GUNWALE_COMPONENT(ShapeRenderer)

    Shape shape = Shape::Box;
    Vec3 size{1, 1, 1};
    Color color;

    void DeclareFields(Fields& f) override;

    // A sphere around the shape where it is drawn, never smaller than the shape however the
    // node turns; what visibility tests against the camera's view.
    BoundingSphere WorldBounds() const;
    // Whether the main camera saw the bounds at the last visibility pass. A renderer that is
    // not live is never visible.
    bool IsVisible() const { return visible_; }

protected:
    // Live renderers sign up with the render world, so drawing and visibility never search
    // the scene.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderWorld;
    bool visible_ = false;
};

}  // namespace engine
