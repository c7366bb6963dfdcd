// Swept movers: trigger spheres of a fast kinematic body, swept along their path each step
// instead of being paired by Bullet. Where that path could go wrong: at the very edge of a
// sweep, on a shot that goes off and on again inside a step, and in how often a contact begins.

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

struct Shot {
    SceneObject& object;
    ContactLog& log;
};

Shot SweptShot(Stage& s, const char* name, Vec3 at, float radius) {
    SceneObject& shot = s.Object(name, at);
    s.Ball(shot, radius, true);
    s.Body(shot, true, false).sweptMover = true;
    return {shot, s.Log(shot)};
}

enum class Target { Box, Ball, Capsule };

// Sends a shot of radius 0.1 from `from` to `to` within one step, past a target at the origin:
// a unit box, a ball of radius 0.5, or a capsule of radius 0.25 and height 2 standing on Y.
bool Touched(Target kind, Vec3 from, Vec3 to) {
    Stage s;
    SceneObject& target = s.Object("Target", {0, 0, 0});
    switch (kind) {
        case Target::Box:
            s.Box(target, {1, 1, 1});
            break;
        case Target::Ball:
            s.Ball(target, 0.5f);
            break;
        case Target::Capsule: {
            auto& capsule = target.AddComponent<CapsuleCollider>();
            capsule.radius = 0.25f;
            capsule.height = 2;
            break;
        }
    }
    ContactLog& targetLog = s.Log(target);
    Shot shot = SweptShot(s, "Shot", from, 0.1f);
    s.Steps(1);
    shot.object.node().SetPosition(to);
    s.Steps(1);
    EXPECT_EQ(targetLog.heard.size(), shot.log.heard.size()) << "both sides hear of it";
    return !shot.log.heard.empty();
}

// Turns its object off and on again at the first contact, and places it elsewhere, as a pool
// does when a spent shot is fired again at once.
class Refire : public Component {
    GUNWALE_COMPONENT(Refire)
    bool done = false;

protected:
    void OnTriggerContact(SceneObject&) override {
        if (std::exchange(done, true)) return;
        object().SetActive(false);
        node().SetPosition({10, 0, 0});  // where the pool keeps it
        object().SetActive(true);
        node().SetPosition({20, 0, 0});  // the muzzle
    }
};

}  // namespace

TEST(SweptMovers, ReachAsFarAsTheirRadiusAlongTheWholePathAndNoFarther) {
    struct Case {
        const char* what;
        Target target;
        Vec3 from, to;
        bool touched;
    };
    const Case cases[] = {
        {"passing a face within the radius", Target::Box, {-5, 0.59f, 0}, {5, 0.59f, 0}, true},
        {"passing a face just beyond it", Target::Box, {-5, 0.61f, 0}, {5, 0.61f, 0}, false},
        {"grazing an edge", Target::Box, {-5, 0.55f, 0.55f}, {5, 0.55f, 0.55f}, true},
        {"passing an edge diagonally out of reach",
         Target::Box,
         {-5, 0.58f, 0.58f},
         {5, 0.58f, 0.58f},
         false},
        {"stopping just short", Target::Box, {-5, 0, 0}, {-0.61f, 0, 0}, false},
        {"stopping just within reach", Target::Box, {-5, 0, 0}, {-0.59f, 0, 0}, true},
        {"starting just within reach, going away", Target::Box, {-0.59f, 0, 0}, {-5, 0, 0}, true},
        {"passing a ball within reach", Target::Ball, {-5, 0.59f, 0}, {5, 0.59f, 0}, true},
        {"passing a ball beyond reach", Target::Ball, {-5, 0.61f, 0}, {5, 0.61f, 0}, false},
        {"over a capsule's cap within reach", Target::Capsule, {-5, 1.09f, 0}, {5, 1.09f, 0}, true},
        {"over a capsule's cap beyond reach",
         Target::Capsule,
         {-5, 1.11f, 0},
         {5, 1.11f, 0},
         false},
        {"along a capsule's side", Target::Capsule, {0, -5, 0.34f}, {0, 5, 0.34f}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Touched(c.target, c.from, c.to), c.touched) << c.what;
}

TEST(SweptMovers, AFastShotThroughAThinTargetHearsOneContactAndSoDoesTheTarget) {
    Stage s;
    SceneObject& target = s.Object("Target", {0, 0, 0});
    s.Box(target, {2, 2, 0.5f});
    ContactLog& targetLog = s.Log(target);
    Shot fast = SweptShot(s, "Fast", {0, 0, -25}, 0.05f);
    fast.object.AddComponent<Mover>().velocity = {0, 0, 500};
    // A slow shot stays inside the target for many steps; its contact begins once too.
    Shot slow = SweptShot(s, "Slow", {0.5f, 0, -2}, 0.05f);
    slow.object.AddComponent<Mover>().velocity = {0, 0, 5};
    s.Steps(60);
    EXPECT_GT(slow.object.node().Position().z, 0.5f);
    EXPECT_EQ(fast.log.heard, Heard{"Target"});
    EXPECT_EQ(slow.log.heard, Heard{"Target"});
    EXPECT_EQ(targetLog.heard, (Heard{"Fast", "Slow"}));
}

TEST(SweptMovers, KeepTheLayerRulesAndNeverTouchTheirOwnBodyOrEachOther) {
    constexpr int kShots = 8;
    Stage s;
    PhysicsWorld::For(s.scene).SetLayersMeet(kShots, 9, false);
    SceneObject& apart = s.Object("Apart", {0, 0, 0});
    s.Box(apart, {1, 1, 1}).layer = 9;
    ContactLog& apartLog = s.Log(apart);
    SceneObject& still = s.Object("Still", {0, 0, 3});
    s.Ball(still, 0.3f, true);
    s.Body(still, true, false).sweptMover = true;
    ContactLog& stillLog = s.Log(still);

    Shot shot = SweptShot(s, "Shot", {0, 0, -5}, 0.1f);
    s.Ball(s.Object("Own", {0, 0, -5}, &shot.object), 0.5f);  // a solid part of the shot
    shot.object.GetComponent<SphereCollider>()->layer = kShots;
    shot.object.AddComponent<Mover>().velocity = {0, 0, 500};
    s.Steps(3);
    EXPECT_GT(shot.object.node().Position().z, 5);
    EXPECT_TRUE(shot.log.heard.empty());
    EXPECT_TRUE(apartLog.heard.empty());
    EXPECT_TRUE(stillLog.heard.empty());
    EXPECT_FALSE(Raycast(s.scene, {0, 0, 10}, {0, 0, -1}, 8).has_value())
        << "ray casts do not see swept movers";
}

TEST(SweptMovers, AShotFiredAgainInTheStepItWentOffIsNotSweptFromWhereItWasKept) {
    Stage s;
    SceneObject& first = s.Object("First", {0, 0, 0});
    s.Box(first, {1, 1, 1});
    // Lies between where the pool keeps the shot and the muzzle it is fired from.
    SceneObject& between = s.Object("Between", {15, 0, 0});
    s.Box(between, {1, 1, 10});
    ContactLog& betweenLog = s.Log(between);
    // As the game's shots are built: the body on the shot, its volume on a child, so the body
    // is live again before the volume is.
    SceneObject& shot = s.Object("Shot", {0, 0, -3});
    s.Body(shot, true, false).sweptMover = true;
    ContactLog& shotLog = s.Log(shot);
    s.Ball(s.Object("Look", {0, 0, -3}, &shot), 0.1f, true);
    shot.AddComponent<Mover>().velocity = {0, 0, 100};
    shot.AddComponent<Refire>();
    s.Steps(6);
    EXPECT_EQ(shotLog.heard, Heard{"First"});
    EXPECT_TRUE(betweenLog.heard.empty());
    EXPECT_GT(shot.node().Position().z, 5);
    EXPECT_NEAR(shot.node().Position().x, 20, 1e-4);
}
