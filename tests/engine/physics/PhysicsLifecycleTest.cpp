// Colliders and bodies leaving and rejoining the world with their objects, as pooled objects do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/PhysicsStage.h"

using namespace engine;
using physics_stage::ContactLog;
using physics_stage::Mover;
using physics_stage::Stage;
using Heard = std::vector<std::string>;

namespace {

// Checks what the physics world keeps and what it forgets when objects are switched off, switched
// on, moved meanwhile or destroyed. Each test builds a Stage, changes its objects between calls to
// Steps, and reads the outcome from node positions, body velocities, ray casts and the names in a
// ContactLog. Contacts and motion come about only inside a step, so the order of switching,
// placing and stepping is what the tests are about.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace

// The zone lies far below as a tripwire. Each round restarts the fall from y = 10 at rest, so the
// shell stays near there; speed carried from round to round would bring it down towards the zone.
TEST(PhysicsLifecycle, APooledBodyLeavesTheWorldWhenOffAndReturnsAtItsNodeAtRest) {
    Stage s;
    SceneObject& zone = s.Object("Zone", {0, -50, 0});
    s.Box(zone, {100, 1, 100}, true);
    ContactLog& zoneLog = s.Log(zone);
    SceneObject& shell = s.Object("Shell", {0, 0, 0});
    s.Ball(shell, 0.5f);
    Rigidbody& body = s.Body(shell);

    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        s.Steps(10);
        // Ten steps of gravity give about -9.81 * 0.02 * 10 = -1.96, so the body was really
        // falling before it is switched off.
        EXPECT_LT(body.Velocity().y, -1);
        shell.SetActive(false);
        Vec3 where = shell.node().Position();
        s.Steps(3);
        EXPECT_EQ(shell.node().Position(), where);  // nothing moves it while off
        // The ray starts five units in front of the shell and would hit the ball if its collider
        // were still in the world.
        EXPECT_FALSE(Raycast(s.scene, where + Vec3(0, 0, -5), {0, 0, 1}));

        // The node is placed while the object is off, and the body has to take this position when
        // it returns.
        shell.node().SetPosition({0, 10, 0});
        shell.SetActive(true);
        EXPECT_EQ(body.Velocity(), Vec3(0, 0, 0));
        s.Steps(1);
        // A step updates the velocity first and then moves by the new velocity, so the first drop
        // is 9.81 * 0.02 * 0.02 = 0.0039, not half of that.
        EXPECT_NEAR(shell.node().Position().y, 10 - 9.81f * Stage::kStep * Stage::kStep, 1e-4f);
        EXPECT_NEAR(body.Velocity().y, -9.81f * Stage::kStep, 1e-4f);
    }
    EXPECT_TRUE(zoneLog.heard.empty());
}

TEST(PhysicsLifecycle, AnOverlapThatEndsBecauseAnObjectWentOffBeginsAgainWhenItReturns) {
    Stage s;
    SceneObject& zone = s.Object("Zone", {0, 0, 0});
    s.Box(zone, {4, 4, 4}, true);
    ContactLog& zoneLog = s.Log(zone);
    SceneObject& buoy = s.Object("Buoy", {0, 0, 0});
    s.Ball(buoy, 0.5f);
    s.Body(buoy, true);
    s.Steps(2);
    EXPECT_EQ(zoneLog.heard, Heard{"Buoy"});

    buoy.SetActive(false);
    s.Steps(2);
    buoy.SetActive(true);
    s.Steps(2);
    // The overlap was forgotten while the buoy was off, so coming back to the same spot counts as
    // a new contact.
    EXPECT_EQ(zoneLog.heard, (Heard{"Buoy", "Buoy"}));

    // Switching off the body alone leaves a static ball, which no longer counts.
    buoy.GetComponent<Rigidbody>()->SetEnabled(false);
    s.Steps(2);
    buoy.GetComponent<Rigidbody>()->SetEnabled(true);
    s.Steps(2);
    EXPECT_EQ(zoneLog.heard, (Heard{"Buoy", "Buoy", "Buoy"}));
}

TEST(PhysicsLifecycle, AShotTakenAgainIsNotSweptFromWhereItWasLeft) {
    Stage s;
    SceneObject& target = s.Object("Target", {0, 0, 0});
    s.Box(target, {4, 4, 0.5f});
    ContactLog& targetLog = s.Log(target);
    SceneObject& shot = s.Object("Shot", {0, 0, -20});
    s.Ball(shot, 0.05f, true);
    s.Body(shot, true);
    s.Steps(2);

    shot.SetActive(false);
    s.Steps(1);
    // The shot goes live while its node is still at z = -20 and is moved only afterwards. A sweep
    // starting from the old place, or from the place at activation, would run from -20 to 20
    // straight through the target.
    shot.SetActive(true);
    shot.node().SetPosition({0, 0, 20});  // placed at another muzzle, across the target
    s.Steps(2);
    EXPECT_TRUE(targetLog.heard.empty());
}

TEST(PhysicsLifecycle, MotionGivenWhileOffIsTakenAlongWhenTheBodyGoesLive) {
    Stage s;
    SceneObject& piece = s.Object("Piece", {0, 0, 0});
    s.Ball(piece, 0.5f);
    Rigidbody& body = s.Body(piece, false, false);
    body.mass = 2;
    piece.SetActive(false);

    body.AddForce({0, 100, 0});  // a push spread over the first step
    body.SetVelocity({1, 0, 0});
    body.AddForce({0, 0, 4}, ForceMode::Impulse);
    body.AddTorque({0, 3, 0}, ForceMode::VelocityChange);
    // The impulse shows at once as 4 / 2 = 2 along z, while the plain force waits for a step and
    // is missing here.
    EXPECT_EQ(body.Velocity(), Vec3(1, 0, 2));
    piece.SetActive(true);
    s.Steps(1);
    // The waiting force adds 100 / 2 * 0.02 = 1 along y. SetVelocity came after AddForce and must
    // not have dropped it.
    ExpectNear(body.Velocity(), {1, 100 / 2.0f * Stage::kStep, 2}, 1e-4f);
    ExpectNear(body.AngularVelocity(), {0, 3, 0}, 1e-4f);
}

TEST(PhysicsLifecycle, DestroyingObjectsTakesTheirBodiesAndCollidersOut) {
    Stage s;
    SceneObject& floor = s.Object("Floor", {0, -2, 0});
    s.Box(floor, {10, 1, 10});
    SceneObject& zone = s.Object("Zone", {0, 0, 0});
    // On this layer the zone stays out of the ray casts below, which would otherwise hit it
    // instead of showing whether the solids are gone.
    s.Box(zone, {10, 10, 10}, true).layer = kIgnoreRaycastLayer;
    ContactLog& zoneLog = s.Log(zone);
    SceneObject& crate = s.Object("Crate", {0, 0, 0});
    s.Box(crate, {1, 1, 1});
    s.Body(crate);
    SceneObject& boat = s.Object("Boat", {3, 0, 0});
    s.Body(boat, true);
    s.Box(s.Object("Hull", {3, 0, 0}, &boat), {1, 1, 1});
    s.Steps(2);
    // The floor also overlaps the zone but has no body, so it is not heard. The boat is heard
    // under the name of the child that carries the collider.
    EXPECT_EQ(zoneLog.heard, (Heard{"Crate", "Hull"}));

    EXPECT_EQ(Raycast(s.scene, {0, 10, 0}, {0, -1, 0})->node.Get(), &crate.node());
    EXPECT_TRUE(Raycast(s.scene, {3, 0, -10}, {0, 0, 1}));

    s.scene.Destroy(crate);
    s.scene.Destroy(boat);
    s.scene.Destroy(floor);
    s.Steps(20);
    EXPECT_FALSE(Raycast(s.scene, {0, 0, -10}, {0, 0, 1}));
    EXPECT_FALSE(Raycast(s.scene, {3, 0, -10}, {0, 0, 1}));
    EXPECT_FALSE(Raycast(s.scene, {0, 10, 0}, {0, -1, 0}));
    EXPECT_EQ(zoneLog.heard.size(), 2u);

    // The world goes on with newcomers.
    SceneObject& late = s.Object("Late", {0, 0, 0});
    s.Ball(late, 0.5f);
    s.Body(late);
    s.Steps(1);
    EXPECT_EQ(zoneLog.heard.back(), "Late");
}

TEST(PhysicsLifecycle, ASceneTornDownWithLiveBodiesLeavesNothingBehind) {
    auto s = std::make_unique<Stage>();
    for (int i = 0; i < 10; ++i) {
        SceneObject& piece = s->Object("Piece", {float(i), 0, 0});
        // The two remainders mix the kinds: 0 is a kinematic trigger, 1 a dynamic solid, 2 a
        // dynamic trigger and 3 a kinematic solid.
        s->Ball(piece, 0.5f, i % 2 == 0);
        s->Body(piece, i % 3 == 0);
        piece.AddComponent<Mover>().velocity = {0, 1, 0};
    }
    s->Steps(3);
    s.reset();  // the sanitizer reports anything left behind or touched after this
}
