// Bodies under gravity, forces and torques, dynamic and kinematic.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/PhysicsStage.h"

using namespace engine;
using physics_stage::Mover;
using physics_stage::Stage;

namespace {

constexpr float kG = 9.81f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_LT(glm::distance(actual, expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") instead of (" << expected.x
        << ", " << expected.y << ", " << expected.z << ")";
}

// How the falling ball's parts are put together: the body must take up its collider whichever
// comes first, one on a child, and one added after the body already fell for a step.
enum class Build { BodyFirst, ColliderFirst, ColliderOnChild, ColliderLater };

}  // namespace

TEST(PhysicsBodies, DynamicBodyFallsUnderGravityAndItsNodeFollowsItOntoTheFloor) {
    for (Build build :
         {Build::BodyFirst, Build::ColliderFirst, Build::ColliderOnChild, Build::ColliderLater}) {
        SCOPED_TRACE(static_cast<int>(build));
        Stage s;
        SceneObject& floor = s.Object("Floor", {0, -10, 0});
        s.Box(floor, {20, 1, 20});  // top face at y = -9.5
        SceneObject& ball = s.Object("Ball", {1, 0, 2});
        Rigidbody* body = nullptr;
        int stepsTaken = 0;
        switch (build) {
            case Build::BodyFirst:
                body = &s.Body(ball);
                s.Ball(ball, 0.5f);
                break;
            case Build::ColliderFirst:
                s.Ball(ball, 0.5f);
                body = &s.Body(ball);
                break;
            case Build::ColliderOnChild:
                body = &s.Body(ball);
                s.Ball(s.Object("Shell", {1, 0, 2}, &ball), 0.5f);
                break;
            case Build::ColliderLater:
                body = &s.Body(ball);
                s.Steps(stepsTaken = 1);
                s.Ball(ball, 0.5f);
                break;
        }

        s.Steps(50 - stepsTaken);  // one second
        EXPECT_NEAR(body->Velocity().y, -kG, 1e-3f);
        // Stepped integration runs a little ahead of the closed form's 4.9 units.
        ExpectNear(ball.node().Position(), {1, -5.0f, 2}, 0.05f);

        s.Steps(150);
        ExpectNear(ball.node().Position(), {1, -9.0f, 2}, 0.05f);
        EXPECT_LT(glm::length(body->Velocity()), 0.1f);
    }
}

TEST(PhysicsBodies, MovingADynamicBodysNodeTeleportsTheBodyWhichKeepsItsMotion) {
    Stage s;
    SceneObject& ball = s.Object("Ball", {0, 0, 0});
    s.Ball(ball, 0.5f);
    Rigidbody& body = s.Body(ball);
    s.Steps(10);
    Vec3 velocity = body.Velocity();

    ball.node().SetPositionAndRotation({5, 5, 5}, EulerRotation({0, 90, 0}));
    s.Steps(1);
    Vec3 expected = Vec3(5, 5, 5) + (velocity + Vec3(0, -kG * Stage::kStep, 0)) * Stage::kStep;
    ExpectNear(ball.node().Position(), expected, 1e-4f);
    EXPECT_LT(AngleBetween(ball.node().Rotation(), EulerRotation({0, 90, 0})), 0.01f);
}

TEST(PhysicsBodies, GravityCanBeSwitchedOffAndDragSlowsABody) {
    Stage s;
    SceneObject& object = s.Object("Drifter", {0, 0, 0});
    s.Ball(object, 0.5f);
    Rigidbody& body = s.Body(object, false, false);
    body.SetVelocity({10, 0, 0});
    s.Steps(50);
    ExpectNear(body.Velocity(), {10, 0, 0}, 1e-4f);
    ExpectNear(object.node().Position(), {10, 0, 0}, 1e-3f);

    body.drag = 1;  // a fiftieth of the speed lost per step
    s.Steps(50);
    EXPECT_NEAR(body.Velocity().x, 10 * std::pow(0.98f, 50.0f), 1e-2f);
}

TEST(PhysicsBodies, KinematicBodyFollowsItsNodeAndPushesDynamicBodies) {
    Stage s;
    SceneObject& paddle = s.Object("Paddle", {-3, 0, 0});
    s.Box(paddle, {1, 2, 2});
    Rigidbody& kinematic = s.Body(paddle, true);
    paddle.AddComponent<Mover>().velocity = {5, 0, 0};
    SceneObject& ball = s.Object("Ball", {0, 0, 0});
    s.Ball(ball, 0.5f);
    Rigidbody& pushed = s.Body(ball, false, false);

    // Neither gravity nor forces move it: only its node does.
    kinematic.AddForce({0, 1000, 0}, ForceMode::Impulse);
    kinematic.AddForce({0, 1000, 0});
    s.Steps(30);  // touching after 20, pushing after that
    ExpectNear(paddle.node().Position(), {0, 0, 0}, 1e-4f);
    EXPECT_GT(pushed.Velocity().x, 1);
    EXPECT_GT(ball.node().Position().x, 0.4f);
    EXPECT_NEAR(ball.node().Position().y, 0, 1e-3f);
}

TEST(PhysicsBodies, ForceModesDependOnMassAsTheirNamesSay) {
    for (float mass : {0.5f, 1.0f, 4.0f}) {
        SCOPED_TRACE(mass);
        Stage s;
        auto make = [&](const char* name, float z) -> Rigidbody& {
            SceneObject& object = s.Object(name, {0, 0, z});
            s.Ball(object, 0.5f);
            Rigidbody& body = s.Body(object, false, false);
            body.mass = mass;
            return body;
        };
        Rigidbody& changed = make("VelocityChange", 0);
        Rigidbody& struck = make("Impulse", 5);
        Rigidbody& pushed = make("Force", 10);
        s.Steps(1);  // all three in the world

        changed.AddForce({2, 0, 0}, ForceMode::VelocityChange);
        struck.AddForce({2, 0, 0}, ForceMode::Impulse);
        pushed.AddForce({2, 0, 0}, ForceMode::Force);
        ExpectNear(changed.Velocity(), {2, 0, 0}, 1e-5f);
        ExpectNear(struck.Velocity(), {2 / mass, 0, 0}, 1e-5f);
        ExpectNear(pushed.Velocity(), {0, 0, 0}, 1e-6f);  // a force acts over the step

        s.Steps(1);
        ExpectNear(pushed.Velocity(), {2 / mass * Stage::kStep, 0, 0}, 1e-5f);
        s.Steps(1);  // and only over that one step
        ExpectNear(pushed.Velocity(), {2 / mass * Stage::kStep, 0, 0}, 1e-5f);
        ExpectNear(changed.node().Position(), {2 * 2 * Stage::kStep, 0, 0}, 1e-4f);
    }
}

TEST(PhysicsBodies, TorqueModesTurnTheBodyThroughItsInertia) {
    // A solid ball of mass 2 and radius 0.5 has a moment of inertia of 2/5 m r^2 = 0.2.
    constexpr float kInertia = 0.2f;
    Stage s;
    auto make = [&](const char* name, float z) -> Rigidbody& {
        SceneObject& object = s.Object(name, {0, 0, z});
        s.Ball(object, 0.5f);
        Rigidbody& body = s.Body(object, false, false);
        body.mass = 2;
        return body;
    };
    Rigidbody& changed = make("VelocityChange", 0);
    Rigidbody& struck = make("Impulse", 5);
    Rigidbody& twisted = make("Force", 10);
    s.Steps(1);

    changed.AddTorque({0, 1, 0}, ForceMode::VelocityChange);
    struck.AddTorque({0, 1, 0}, ForceMode::Impulse);
    twisted.AddTorque({0, 1, 0}, ForceMode::Force);
    ExpectNear(changed.AngularVelocity(), {0, 1, 0}, 1e-5f);
    ExpectNear(struck.AngularVelocity(), {0, 1 / kInertia, 0}, 1e-4f);
    ExpectNear(twisted.AngularVelocity(), {0, 0, 0}, 1e-6f);
    s.Steps(1);
    ExpectNear(twisted.AngularVelocity(), {0, Stage::kStep / kInertia, 0}, 1e-4f);

    // A quarter turn a second for a second turns the node a quarter turn, in place.
    changed.SetAngularVelocity({0, std::numbers::pi_v<float> / 2, 0});
    Quat before = changed.node().Rotation();
    s.Steps(50);
    Quat turn = changed.node().Rotation() * glm::inverse(before);
    ExpectNear(turn * axis::Forward, axis::Right, 2e-3f);  // a quarter turn about +y
    ExpectNear(changed.node().Position(), {0, 0, 0}, 1e-4f);
}

TEST(PhysicsBodies, BodyTurnsAboutItsCenterOfMass) {
    struct Case {
        Vec3 centerOfMass;
        Vec3 nodeAfterHalfTurn;
    };
    for (Case c :
         {Case{{0, 0, 0}, {0, 0, 0}}, Case{{1, 0, 0}, {2, 0, 0}}, Case{{0, 0, -2}, {0, 0, -4}}}) {
        SCOPED_TRACE(c.centerOfMass.x + 10 * c.centerOfMass.z);
        Stage s;
        SceneObject& object = s.Object("Spinner", {0, 0, 0});
        s.Ball(object, 0.5f);
        Rigidbody& body = s.Body(object, false, false);
        body.SetCenterOfMass(c.centerOfMass);
        body.SetAngularVelocity({0, std::numbers::pi_v<float>, 0});
        s.Steps(50);
        ExpectNear(object.node().Position(), c.nodeAfterHalfTurn, 1e-3f);
        ExpectNear(body.WorldCenterOfMass(), c.centerOfMass, 1e-3f);
    }
}

TEST(PhysicsBodies, CenterOfMassMovedLaterTakesEffectWithoutMovingTheNode) {
    Stage s;
    SceneObject& object = s.Object("Spinner", {3, 0, 0});
    s.Ball(object, 0.5f);
    Rigidbody& body = s.Body(object, false, false);
    s.Steps(1);
    body.SetCenterOfMass({-1, 0, 0});
    body.SetAngularVelocity({0, std::numbers::pi_v<float>, 0});
    s.Steps(1);
    // One step in, the node has barely moved: the body was not yanked to its new center.
    EXPECT_LT(glm::distance(object.node().Position(), Vec3(3, 0, 0)), 0.1f);
    s.Steps(49);
    ExpectNear(object.node().Position(), {1, 0, 0}, 1e-3f);
}

TEST(PhysicsBodies, AFloorCarriedWhileNoBodyWasAboutStopsABodyThatComesLater) {
    // The floor's bounds in the solver world wait while no body could meet it; the first body
    // must still find it where it was carried to, not where it stood when the wait began.
    Stage s;
    SceneObject& floor = s.Object("Floor", {60, -10, 0});
    s.Box(floor, {20, 1, 20});
    for (int step = 0; step < 30; ++step) {
        floor.node().SetPosition({60 - 2.0f * float(step + 1), -10, 0});
        s.Steps(1);
    }
    ASSERT_EQ(floor.node().Position(), Vec3(0, -10, 0));
    SceneObject& ball = s.Object("Ball", {0, 0, 0});
    s.Body(ball);
    s.Ball(ball, 0.5f);
    s.Steps(200);
    ExpectNear(ball.node().Position(), {0, -9.0f, 0}, 0.05f);
}
