// Objects following waypoint routes, one step per physics step.

#include <gtest/gtest.h>

#include <vector>

#include "enemies/ObjectPathMovement.h"
#include "enemies/Path.h"
#include "enemies/Waypoint.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/render/DebugLines.h"

using namespace game;
using engine::Vec3;

namespace {

constexpr float kStep = engine::Time::kFixedDeltaTime;  // one physics step per frame

// A route of waypoints and a boat (ObjectTR) carrying its hull (MeshTR) to follow it.
struct Route {
    // The scene must stay the first member. Members are initialised in the order they are
    // declared, and the references below are bound to objects created in it.
    engine::Scene scene;
    Path& path;
    engine::SceneObject& boat;
    engine::SceneObject& hull;
    ObjectPathMovement& mover;

    // Each point becomes a child object of the route with a Waypoint on it, pushed in the order
    // given, so an index in the vector is also the index the mover reports as its target.
    explicit Route(const std::vector<Vec3>& points)
        : path(scene.CreateObject("route").AddComponent<Path>()),
          boat(scene.CreateObject("boat")),
          hull(scene.CreateObject("hull", &boat)),
          mover(boat.AddComponent<ObjectPathMovement>()) {
        for (size_t i = 0; i < points.size(); ++i) {
            auto& marker = scene.CreateObject("w" + std::to_string(i), &path.object());
            marker.node().SetPosition(points[i]);
            path.ListWaypoints.push_back(marker.AddComponent<Waypoint>());
        }
        // The two nodes have separate jobs: the boat's node carries the position, while the
        // heading is read from the hull's. With a speed of 1, distances in these routes can be
        // read as numbers of steps.
        mover.ObjectTR = boat.node();
        mover.MeshTR = hull.node();
        mover.moveSpeed = 1;
        mover.rotationSpeed = 1;
    }
    // At normal time scale each frame is exactly one physics step, so the count is also the number
    // of moves made after the one InitMovement takes.
    void Steps(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kStep);
    }
    float DistanceTo(Vec3 point) const { return glm::distance(boat.node().Position(), point); }
};

}  // namespace

TEST(PathMovement, AnObjectStartingOnWaypointZeroPassesItAtOnce) {
    Route route({{0, 0, 0}, {0, 0, 100}});
    // InitMovement runs the first step before it returns, so the target has already moved on from
    // waypoint 0 without any frame being played.
    route.mover.InitMovement(route.path);
    EXPECT_EQ(route.mover.indexTargetWaypoint, 1) << "inside the InitMovement call";
}

TEST(PathMovement, ANonLoopingPathEndsWithinReachOfItsLastWaypoint) {
    Route route({{0, 0, 0}, {0, 0, 40}, {30, 0, 80}});
    route.mover.moveSpeed = 2;
    route.mover.InitMovement(route.path);
    // The legs are 40 and 50 long, 90 together, or about 45 steps at speed 2. Two hundred steps
    // leave ample room for the turn at the corner.
    route.Steps(200);
    EXPECT_TRUE(route.mover.isPathEnd);
    EXPECT_LE(route.DistanceTo({30, 0, 80}), ObjectPathMovement::kReachDistance);

    // It stops where it ended, turning no more.
    Vec3 stopped = route.boat.node().Position();
    engine::Quat heading = route.hull.node().Rotation();
    route.Steps(20);
    EXPECT_EQ(route.boat.node().Position(), stopped);
    EXPECT_EQ(route.hull.node().Rotation(), heading);
}

TEST(PathMovement, ALoopingPathNeverEnds) {
    Route route({{0, 0, 0}, {0, 0, 40}, {40, 0, 40}, {40, 0, 0}});
    route.mover.isPathRounded = true;
    route.mover.InitMovement(route.path);
    std::vector<int> targets;
    // One lap of the square is about 160 units, so 600 steps allow more than three. Only changes
    // of target are recorded, giving 1, 2, 3, 0, 1 and so on.
    for (int i = 0; i < 600; ++i) {
        route.Steps(1);
        if (targets.empty() || targets.back() != route.mover.indexTargetWaypoint) {
            targets.push_back(route.mover.indexTargetWaypoint);
        }
    }
    EXPECT_FALSE(route.mover.isPathEnd);
    // Five entries are demanded first because the checks below index into the list, and five
    // changes also show it going on after the return to waypoint 0.
    ASSERT_GE(targets.size(), 5u);
    EXPECT_EQ(targets[0], 1);
    EXPECT_EQ(targets[3], 0) << "after the last waypoint it heads for the first again";
}

TEST(PathMovement, ASingleWaypointEndsOrHoldsWhenLooping) {
    for (bool looping : {false, true}) {
        Route route({{0, 0, 5}});
        route.mover.isPathRounded = looping;
        // The waypoint is near enough to be reached within this call. A looping route then has
        // only index 0 to wrap to, so the target stays there and the path does not end.
        route.mover.InitMovement(route.path);
        EXPECT_EQ(route.mover.isPathEnd, !looping);
        EXPECT_EQ(route.mover.indexTargetWaypoint, 0);
    }
}

TEST(PathMovement, AStepLongerThanTheReachCanMissAWaypoint) {
    // Steps of 25 from z 0 land at 25 and 50, both 12.5 from the waypoint at 37.5.
    Route route({{0, 0, 0}, {0, 0, 37.5f}, {0, 0, 500}});
    route.mover.moveSpeed = 25;
    route.mover.InitMovement(route.path);
    route.Steps(50);
    EXPECT_EQ(route.mover.indexTargetWaypoint, 1) << "the waypoint was never reached";
    // The target is never ticked off, yet the object does not run away towards z 500: it keeps
    // circling within one step's length of the missed waypoint.
    EXPECT_LT(route.DistanceTo({0, 0, 37.5f}), 25.0f) << "the turn keeps steering back to it";
}

TEST(PathMovement, WithoutTurningItGoesStraightAlongItsHeading) {
    Route route({{0, 0, 0}, {50, 0, 0}, {100, 0, 0}});
    // With turning off, the heading stays along +z although the waypoints lie along +x. The
    // object's x stays 0, so it never comes nearer than 50 to waypoint 1, which remains the
    // target.
    route.mover.isRotate = false;
    route.mover.InitMovement(route.path);
    route.Steps(30);
    Vec3 position = route.boat.node().Position();
    EXPECT_NEAR(position.x, 0, 1e-4f);
    EXPECT_NEAR(position.z, 1 + 30, 1e-3f) << "one unit per step along +z, the first at once";
    EXPECT_EQ(route.mover.indexTargetWaypoint, 1);
}

TEST(PathMovement, SpeedIsPerPhysicsStepSoTimeScaleSlowsIt) {
    Route route({{0, 0, 0}, {0, 0, 1000}});
    route.boat.node().SetPosition({0, 0, -20});
    route.mover.InitMovement(route.path);  // the first step: to z -19
    // At half scale a frame of kStep adds only half a step of game time, so ten frames make five
    // moves: from -19 to -14. Speed counted per frame would end at -9 instead.
    route.scene.time().SetTimeScale(0.5f);
    for (int i = 0; i < 10; ++i)
        route.scene.Frame(kStep);  // five physics steps
    EXPECT_NEAR(route.boat.node().Position().z, -19 + 5, 1e-3f);
}

TEST(PathMovement, WhatItMovesIsDrawnBetweenPhysicsSteps) {
    Route route({{0, 0, 0}, {0, 0, 1000}});
    route.boat.node().SetPosition({0, 0, -20});
    route.mover.InitMovement(route.path);  // the first step: to z -19
    EXPECT_TRUE(route.boat.node().IsInterpolated());
    EXPECT_TRUE(route.hull.node().IsInterpolated());
    route.scene.time().SetTimeScale(0.5f);
    // Frames of half a step of game time: every other one takes a step, the ones between are
    // drawn half way.
    route.scene.Frame(kStep);
    route.scene.Frame(kStep);  // a step: to z -18
    route.scene.Frame(kStep);
    // Three half steps have passed: one whole step was taken and half of one is left over. The
    // true position is then -18, and drawing lies midway between -19 and -18, at -18.5.
    ASSERT_NEAR(route.scene.time().physicsAlpha, 0.5f, 1e-4f);
    EXPECT_NEAR(route.boat.node().Position().z, -18, 1e-4f);
    EXPECT_NEAR(route.boat.node().DrawnPosition().z, -18.5f, 1e-4f);
    EXPECT_NEAR(route.hull.node().DrawnPosition().z, -18.5f, 1e-4f) << "carried by the boat";
}

TEST(PathMovement, InitMovementRestartsAnEndedOrRunningObjectOnTheNewPath) {
    Route route({{0, 0, 0}, {0, 0, 10}});
    route.mover.InitMovement(route.path);
    // The first route is only 10 long, so twenty steps are enough to end it and the restart begins
    // from a finished movement.
    route.Steps(20);
    ASSERT_TRUE(route.mover.isPathEnd);

    auto& other = route.scene.CreateObject("other").AddComponent<Path>();
    auto& marker = route.scene.CreateObject("far", &other.object());
    // The new waypoint lies far ahead, so the object cannot reach it within the five steps below
    // and must still be under way when its progress is measured.
    marker.node().SetPosition({0, 0, 300});
    other.ListWaypoints.push_back(marker.AddComponent<Waypoint>());
    route.mover.InitMovement(other);
    EXPECT_FALSE(route.mover.isPathEnd);
    EXPECT_EQ(route.mover.Path.Get(), &other);
    Vec3 before = route.boat.node().Position();
    route.Steps(5);
    EXPECT_GT(route.boat.node().Position().z, before.z);
    // A single running routine matters because two would each move the boat, doubling its speed.
    EXPECT_EQ(route.scene.routines().RunningCount(), 1u) << "the old routine was stopped";
}

TEST(PathMovement, DeactivationStopsTheMovementForGood) {
    Route route({{0, 0, 0}, {0, 0, 500}});
    route.mover.InitMovement(route.path);
    route.Steps(5);
    // Deactivating ends the routine and activating again does not bring it back, so the boat stays
    // where it was although its path had not ended.
    route.boat.SetActive(false);
    route.boat.SetActive(true);
    Vec3 stopped = route.boat.node().Position();
    route.Steps(5);
    EXPECT_EQ(route.boat.node().Position(), stopped);
}

TEST(PathMovement, RoutesShowOnlyInTheDebugOverlay) {
    Route route({{0, 0, 0}, {0, 0, 40}, {30, 0, 80}});
    auto& overlay = engine::DebugLines::For(route.scene);
    route.Steps(1);
    EXPECT_TRUE(overlay.Lines().empty()) << "never in play";
    // Lines appear only for frames run after the overlay is enabled, so another step is needed
    // before they can be looked for.
    overlay.SetEnabled(true);
    route.Steps(1);
    EXPECT_FALSE(overlay.Lines().empty());
}
