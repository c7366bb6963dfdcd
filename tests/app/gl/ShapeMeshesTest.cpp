// The shape meshes fill exactly the box a ShapeRenderer's size describes, so what is drawn
// matches the bounds visibility tests.

#include <gtest/gtest.h>

#include "gl/ShapeMeshes.h"

using namespace engine;

TEST(GlShapeMeshes, EveryShapeSpansItsUnitBox) {
    for (int i = 0; i < kShapeCount; ++i) {
        const Shape shape = static_cast<Shape>(i);
        SCOPED_TRACE(EnumNames<Shape>::entries[i].name);
        std::vector<Vec3> triangles = app::ShapeTriangles(shape);
        ASSERT_FALSE(triangles.empty());
        EXPECT_EQ(triangles.size() % 3, 0u);
        Vec3 low(1e9f), high(-1e9f);
        for (Vec3 corner : triangles) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
        const float top = shape == Shape::Plane ? 0 : 0.5f;
        EXPECT_NEAR(glm::distance(low, Vec3(-0.5f, -top, -0.5f)), 0, 1e-5f);
        EXPECT_NEAR(glm::distance(high, Vec3(0.5f, top, 0.5f)), 0, 1e-5f);
    }
}
