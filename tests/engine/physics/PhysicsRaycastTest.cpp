// Ray casts: the first collider along the ray, with triggers, layers and length limits.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/physics/PhysicsStage.h"

using namespace engine;
using physics_stage::Stage;

namespace {

// Casts rays into small scenes and compares the collider, node, body, point, normal and distance
// that come back. The fixed Lane of boxes serves the tests of order, layers and length, while the
// other tests build a Stage of their own. Where a test moves, scales or recentres something after
// creating it, it runs one step before casting, so that the colliders have followed.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

// A miss becomes a word of its own, so a table row can expect a miss in the same column as a name.
std::string NameOf(const std::optional<RayHit>& hit) {
    return hit ? hit->collider->object().Name() : "nothing";
}

// Unit boxes straight ahead along +z: a trigger at 5, one on the ignore-ray layer at 10 and a
// solid one at 15, each with its near face half a unit closer.
struct Lane : Stage {
    // The Stage base is constructed before these members, so its scene is ready when their
    // initializers add objects to it. The scene owns the boxes and the references last as long as
    // the Lane.
    BoxCollider& trigger = Box(Object("Trigger", {0, 0, 5}), {1, 1, 1}, true);
    BoxCollider& ignored = Box(Object("Ignored", {0, 0, 10}), {1, 1, 1});
    BoxCollider& solid = Box(Object("Solid", {0, 0, 15}), {1, 1, 1});
    Lane() { ignored.layer = kIgnoreRaycastLayer; }
};

}  // namespace

TEST(PhysicsRaycast, ReportsTheFirstColliderHitWithPointNormalAndDistance) {
    Lane s;
    // No step has run yet, so colliders have to be visible to rays as soon as they are added.
    auto hit = Raycast(s.scene, {0, 0, 0}, {0, 0, 1}, 100);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &s.trigger);
    EXPECT_EQ(hit->node.Get(), &s.trigger.node());
    // The box has no Rigidbody on its object or on a parent, so there is no body to report.
    EXPECT_FALSE(hit->body);
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    ExpectNear(hit->point, {0, 0, 4.5f}, 1e-3f);
    ExpectNear(hit->normal, {0, 0, -1}, 1e-3f);
}

TEST(PhysicsRaycast, SkipsTheIgnoreLayerAndStopsAtItsLength) {
    struct Case {
        const char* what;
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        const char* expected;
        float distance;
    };
    // Distances run from the origin to the face that is met. From z = 7 the ray passes the ignored
    // box and meets the solid one at 14.5, which gives 7.5; from z = 30 looking back it meets the
    // face at 15.5, which gives 14.5. A direction of length 20 still gives 4.5, so distance is in
    // world units and not in multiples of the direction.
    const Case cases[] = {
        {"a trigger is hit", {0, 0, 0}, {0, 0, 1}, kUnlimitedRay, "Trigger", 4.5f},
        {"the length need not be unit", {0, 0, 0}, {0, 0, 20}, kUnlimitedRay, "Trigger", 4.5f},
        {"the ignored box lets the ray through", {0, 0, 7}, {0, 0, 1}, 100, "Solid", 7.5f},
        {"just short", {0, 0, 0}, {0, 0, 1}, 4.4f, "nothing", 0},
        {"just long enough", {0, 0, 0}, {0, 0, 1}, 4.6f, "Trigger", 4.5f},
        {"from beyond, looking back", {0, 0, 30}, {0, 0, -1}, 100, "Solid", 14.5f},
        {"off to the side", {2, 0, 0}, {0, 0, 1}, 100, "nothing", 0},
        {"no direction", {0, 0, 0}, {0, 0, 0}, 100, "nothing", 0},
        {"no length", {0, 0, 0}, {0, 0, 1}, 0, "nothing", 0},
    };
    Lane s;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto hit = Raycast(s.scene, c.origin, c.direction, c.maxDistance);
        EXPECT_EQ(NameOf(hit), c.expected);
        // Rows that expect a miss hold 0 as a filler, which is not compared.
        if (hit) {
            EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
        }
    }
}

TEST(PhysicsRaycast, ShapesTakeTheirNodesScaleAndCenter) {
    struct Case {
        const char* what;
        ColliderShape shape;
        Vec3 scale;
        Vec3 center;
        Vec3 origin;
        Vec3 direction;
        float distance;  // to the object's node at (0, 0, 10)
    };
    // The expected distance is the gap to the node less the scaled extent. A sphere takes the
    // largest axis: 0.5 * 3 = 1.5 leaves 8.5. The box center is scaled with the node: -1 * 2 puts
    // it at z = 8, and its half depth of 1 gives 7. The capsule's height includes its round ends:
    // height 2 scaled by 3 reaches 3 below the node, so a ray from 10 below travels 7.
    const Case cases[] = {
        {"sphere, doubled", ColliderShape::Sphere, {2, 2, 2}, {0, 0, 0}, {0, 0, 0}, {0, 0, 1}, 9},
        {"sphere, largest axis",
         ColliderShape::Sphere,
         {1, 3, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 1},
         8.5f},
        {"box, stretched in depth",
         ColliderShape::Box,
         {1, 1, 4},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 1},
         8},
        {"box, center scaled too",
         ColliderShape::Box,
         {1, 1, 2},
         {0, 0, -1},
         {0, 0, 0},
         {0, 0, 1},
         7},
        {"capsule, side on",
         ColliderShape::Capsule,
         {1, 1, 1},
         {0, 0, 0},
         {0, 0, 0},
         {0, 0, 1},
         9.5f},
        {"capsule, end on",
         ColliderShape::Capsule,
         {1, 1, 1},
         {0, 0, 0},
         {0, -10, 10},
         {0, 1, 0},
         9},
        {"capsule, tall", ColliderShape::Capsule, {1, 3, 1}, {0, 0, 0}, {0, -10, 10}, {0, 1, 0}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new stage for each row keeps the shapes of earlier rows out of the ray's way.
        Stage s;
        SceneObject& object = s.Object("Shape", {0, 0, 10});
        object.node().SetLocalScale(c.scale);
        Collider* collider = nullptr;
        switch (c.shape) {
            case ColliderShape::Box:
                collider = &s.Box(object, {1, 1, 1});
                break;
            case ColliderShape::Sphere:
                collider = &s.Ball(object, 0.5f);
                break;
            case ColliderShape::Capsule:
                collider = &object.AddComponent<CapsuleCollider>();  // radius 0.5, height 2
                break;
        }
        // The center is set through the base class after the collider was added, and the step
        // below lets the world take it up.
        collider->center = c.center;
        s.Steps(1);
        auto hit = Raycast(s.scene, c.origin, c.direction, 100);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    }
}

TEST(PhysicsRaycast, SeesStaticCollidersWhereTheirNodesWentAtTheLastStep) {
    Stage s;
    SceneObject& wall = s.Object("Wall", {0, 0, 10});
    s.Box(wall, {4, 4, 1});
    wall.node().SetPosition({0, 0, 20});
    s.Steps(1);
    auto hit = Raycast(s.scene, {0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    // The near face is at 20 - 0.5 = 19.5; a collider left at its first place would give 9.5.
    EXPECT_NEAR(hit->distance, 19.5f, 1e-3f);
}

TEST(PhysicsRaycast, ReportsTheBodyAColliderMovesWith) {
    Stage s;
    SceneObject& boat = s.Object("Boat", {0, 0, 10});
    Rigidbody& body = s.Body(boat, true);
    // Object sets world positions after parenting, so the hull sits on the boat and not ten units
    // beyond it.
    SceneObject& hull = s.Object("Hull", {0, 0, 10}, &boat);
    s.Box(hull, {2, 2, 2});
    s.Steps(1);
    auto hit = Raycast(s.scene, {0, 0, 0}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->node.Get(), &hull.node());
    EXPECT_EQ(hit->body.Get(), &body);
}

TEST(PhysicsRaycast, ASceneWithoutPhysicsHitsNothing) {
    Scene scene;
    scene.CreateObject("Empty");
    EXPECT_FALSE(Raycast(scene, {0, 0, 0}, {0, 0, 1}));
    // The cast must not create a physics world merely by asking for one.
    EXPECT_EQ(scene.GetSystem<PhysicsWorld>(), nullptr);
}
