// The spent cases: the first idle case in list order, placed, stopped and kicked anew; a full
// pool throws nothing and never grows.

#include <gtest/gtest.h>

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "shooting/ShellPool.h"

using namespace game;

namespace {

// The bodies in `cases` have the same order as the pool's list, so cases[n] is its candidate n.
// They start switched off, which the pool takes as idle, and without gravity, so falling does not
// alter the speed of a kick.
struct ShellFixture : ::testing::Test {
    engine::Scene scene;
    ShellPool* pool = nullptr;
    std::vector<engine::Rigidbody*> cases;

    void SetUp() override {
        engine::SceneObject& holder = scene.CreateObject("Shells");
        pool = &holder.AddComponent<ShellPool>();
        for (int i = 0; i < 3; ++i) {
            engine::SceneObject& shell = scene.CreateObject("Shell" + std::to_string(i), &holder);
            shell.SetActive(false);
            auto& body = shell.AddComponent<engine::Rigidbody>();
            body.useGravity = false;
            cases.push_back(&body);
            pool->shellPool.push_back(body);
        }
    }
};

}  // namespace

TEST_F(ShellFixture, ShotsTakeTheFirstIdleCaseAndKickItTheSameWay) {
    for (int shot = 0; shot < 3; ++shot) {
        // Cases placed earlier stay on, so shot n must land in case n; z carries the shot number
        // to tell the places apart.
        pool->PlaceShell({1, 2, float(shot)}, {0.5f, 0.5f, 0.5f});
        engine::Rigidbody& shell = *cases[size_t(shot)];
        ASSERT_TRUE(shell.object().ActiveSelf()) << "shot " << shot;
        EXPECT_EQ(shell.node().Position(), engine::Vec3(1, 2, float(shot)));
        EXPECT_EQ(shell.node().LocalScale(), engine::Vec3(0.5f, 0.5f, 0.5f));
        EXPECT_EQ(shell.Velocity(), engine::Vec3(-1, 1, 0));
        const engine::Vec3 spin = shell.AngularVelocity();
        // The spin is checked by its range, not against one fixed value: -2, -1, 0 and 1 pass on
        // an axis.
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(spin[axis], -2);
            EXPECT_LE(spin[axis], 1);
            EXPECT_EQ(spin[axis], std::floor(spin[axis])) << "whole radians per second";
        }
    }
    pool->PlaceShell({9, 9, 9}, {1, 1, 1});
    EXPECT_EQ(pool->shellPool.size(), 3u);
    for (engine::Rigidbody* shell : cases)
        EXPECT_NE(shell->node().Position(), engine::Vec3(9, 9, 9)) << "a full pool throws nothing";
}

TEST_F(ShellFixture, AReusedCaseForgetsItsFlightAndACaseUnderAnInactiveParentIsInUse) {
    pool->PlaceShell({0, 0, 0}, {1, 1, 1});
    scene.Frame(0.02f);
    cases[0]->SetVelocity({30, 30, 30});
    cases[0]->node().SetLocalEulerAngles({40, 50, 60});
    cases[0]->object().SetActive(false);

    // The second case is switched on under a parent that is off: it counts as in use.
    engine::SceneObject& off = scene.CreateObject("Off", &pool->object());
    off.SetActive(false);
    cases[1]->node().SetParent(&off.node());
    // Its own flag is now on although it is inactive in the hierarchy. A pool that asked
    // ActiveInHierarchy would take it for idle and put the last shell below in cases[1] instead of
    // cases[2].
    cases[1]->object().SetActive(true);

    pool->PlaceShell({0, 5, 0}, {1, 1, 1});
    EXPECT_TRUE(cases[0]->object().ActiveSelf());
    // The old speed must be replaced, not added to: the kick on top of (30, 30, 30) would give
    // (29, 31, 30).
    EXPECT_EQ(cases[0]->Velocity(), engine::Vec3(-1, 1, 0));
    EXPECT_EQ(cases[0]->node().LocalRotation(), engine::IdentityRotation());
    pool->PlaceShell({0, 6, 0}, {1, 1, 1});
    EXPECT_EQ(cases[2]->node().Position(), engine::Vec3(0, 6, 0));
}
