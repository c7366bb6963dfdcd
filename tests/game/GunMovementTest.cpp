// The player's gun control: the drag turns the gun within the level's limits, the gun eases
// half way each step, and the firing rule of aimed, free and minigun guns.

#include <gtest/gtest.h>

#include <vector>

#include "ArmedGame.h"
#include "engine/Node.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"

using namespace armed_game;
using engine::Vec2;
using engine::Vec3;
using game::GameConstants;

namespace {

// Checks how finger input becomes gun rotation and shots in a small armed level. Apart from the
// test about the camera, the tests launch that level, play until it is live and then feed it Drag,
// Hold or Lift. They compare the wanted rotation, which takes a whole drag at once, with the
// swivel's local rotation, which eases towards it. Ten units of drag read as one on the mouse axis
// and, unless GunSpeed is changed, ask for one degree. Shots are judged by the bullets that are
// active in the hub's pool.
class GunMovement : public ArmedGame {
protected:
    // Lists bullets in pool order, skipping empty slots and resting bullets. The pool keeps
    // ownership of what the pointers refer to.
    std::vector<game::Bullet*> BusyBullets() const {
        std::vector<game::Bullet*> busy;
        for (const auto& bullet : hub().BulletPool->Pool) {
            if (bullet && bullet->object().ActiveInHierarchy()) busy.push_back(bullet.Get());
        }
        return busy;
    }
    // One angle in degrees, whatever the axis, so the easing tests can treat it as the distance
    // still to go.
    float SwivelAngleTo(Vec3 euler) const {
        return engine::AngleBetween(swivel().LocalRotation(), engine::EulerRotation(euler));
    }
};

TEST_F(GunMovement, NothingTurnsBeforeTheCameraIsReady) {
    LaunchArmed();
    Press("UI/Menu/StartButton");
    Drag({0, 50});
    EXPECT_EQ(swivel().LocalRotation(), engine::IdentityRotation());
    EXPECT_EQ(gunControl().CurrentGun(), nullptr);
}

TEST_F(GunMovement, AHeldStillFingerKeepsTheGunWhereItIs) {
    LaunchArmed();
    PlayUntilLive();
    Drag({0, 50});  // 5 degrees of pitch wanted, half of it reached
    // Exact equality with this copy works below because a step without drag must not write the
    // rotation at all, not even a tiny easing step.
    const engine::Quat after = swivel().LocalRotation();
    EXPECT_NEAR(SwivelAngleTo({5, 0, 0}), 2.5f, 0.01f);
    Hold();
    Hold();
    EXPECT_EQ(swivel().LocalRotation(), after) << "no easing in a step without drag";
}

TEST_F(GunMovement, ALiftedFingerKeepsEasingByHalfAndStopsFiring) {
    ArmedSpec free;
    free.aimed = false;
    LaunchArmed(free);
    PlayUntilLive();
    Drag({0, 80});
    ASSERT_TRUE(gunControl().CurrentGun()->isAlreadyShooting) << "a free gun fires while held";
    // The drag wants 8 degrees and its own step covers half, so about 4 remain. The lifts then
    // leave 2, 1 and 0.5.
    float remaining = SwivelAngleTo({8, 0, 0});
    Lift();
    EXPECT_FALSE(gunControl().CurrentGun()->isAlreadyShooting);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(SwivelAngleTo({8, 0, 0}), remaining / 2, 0.01f) << "step " << i;
        remaining /= 2;
        Lift();
    }
    // Counted after the lifts, so a shot during the 30 steps that follow would raise the number.
    const size_t fired = BusyBullets().size();
    Steps(30);
    EXPECT_EQ(BusyBullets().size(), fired) << "no shot after the finger lifted";
}

TEST_F(GunMovement, GunSpeedScalesTheDragAndEachAxisTurnsItsOwnAngle) {
    LaunchArmed({}, R"("GunSpeed": 2)");
    PlayUntilLive();
    Drag({0, 5});  // "Mouse Y" reads 0.5
    EXPECT_NEAR(gunControl().WantedRotation().x, 1, 1e-4f);
    EXPECT_NEAR(gunControl().WantedRotation().y, 0, 1e-4f);
    // The pitch of 1 from the first drag must survive this one: drags add up, and 0.5 on an axis
    // times a GunSpeed of 2 gives 1 degree on that axis alone.
    Drag({5, 0});  // "Mouse X" reads 0.5
    EXPECT_NEAR(gunControl().WantedRotation().x, 1, 1e-4f);
    EXPECT_NEAR(gunControl().WantedRotation().y, 1, 1e-4f);
}

// The limits are JSON text for the level, pitch first and yaw second.
struct LimitCase {
    const char* name;
    GameConstants::LevelTypes type;
    const char* limits;
    Vec2 wanted;  // pitch and yaw after a long drag up and to the right
};

class GunLimits : public GunMovement, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(GunLimits, BoundPitchEverywhereAndYawOnlyInClassicAndBossLevels) {
    const LimitCase& c = GetParam();
    ArmedSpec armed;
    armed.type = c.type;
    armed.limits = c.limits;
    LaunchArmed(armed);
    PlayUntilLive();
    // Asks for 100 degrees of yaw and 40 of pitch, well past limits of 30 and 10, so an axis that
    // still shows its full value was not bounded.
    Drag({1000, 400});
    EXPECT_NEAR(gunControl().WantedRotation().x, c.wanted.x, 1e-3f);
    EXPECT_NEAR(gunControl().WantedRotation().y, c.wanted.y, 1e-3f);
    EXPECT_EQ(gunControl().WantedRotation().z, 0);
    Drag({-3000, -900});
    // A bounded pitch falls from 10 by 90 and stops at -10; an unbounded one goes from 40 to -50.
    // A wanted pitch of 10 marks the bounded cases.
    EXPECT_NEAR(gunControl().WantedRotation().x, c.wanted.x == 10 ? -10 : -50, 1e-3f);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, GunLimits,
    ::testing::Values(
        LimitCase{"Classic", GameConstants::LevelTypes::classic, "[10, 30, 0]", {10, 30}},
        LimitCase{"Boss", GameConstants::LevelTypes::boss, "[10, 30, 0]", {10, 30}},
        LimitCase{"Ground", GameConstants::LevelTypes::ground, "[10, 30, 0]", {10, 100}},
        LimitCase{"GroundRaid", GameConstants::LevelTypes::groundRaid, "[10, 30, 0]", {10, 100}},
        LimitCase{"ClassicRaid", GameConstants::LevelTypes::classicRaid, "[10, 30, 0]", {10, 100}},
        // a zero limit vector leaves the gun unbounded
        LimitCase{"ZeroLimitsClassic", GameConstants::LevelTypes::classic, "[0, 0, 0]", {40, 100}}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

TEST_F(GunMovement, AStartPitchOfMinusFiveReads355AndMeetsTheUpperBoundOnTheFirstDrag) {
    ArmedSpec tilted;
    tilted.boatRotation = "[-5, 0, 0]";
    LaunchArmed(tilted);
    EXPECT_NEAR(gunControl().WantedRotation().x, 355, 1e-3f);
    PlayUntilLive();
    // Adds 0.1 degree to a pitch held as 355, not -5. The sum of 355.1 is compared as a plain
    // number and is cut to the upper limit of 10.
    Drag({0, 1});
    EXPECT_FLOAT_EQ(gunControl().WantedRotation().x, 10);
}

TEST_F(GunMovement, AnAimedGunWithNoTargetFiresNothing) {
    LaunchArmed();
    PlayUntilLive();
    // The sideways drag keeps the finger down and the gun turning, so only the missing target can
    // keep it silent.
    for (int i = 0; i < 60; ++i)
        Drag({1, 0});
    EXPECT_TRUE(BusyBullets().empty());
    EXPECT_FALSE(gunControl().CurrentGun()->isAlreadyShooting);
}

TEST_F(GunMovement, AFreeGunFiresAlongItsMuzzleWhileTheFingerIsDown) {
    ArmedSpec free;
    free.aimed = false;
    LaunchArmed(free);
    PlayUntilLive();
    for (int i = 0; i < 30; ++i)
        Drag({2, 1});
    const auto bullets = BusyBullets();
    ASSERT_FALSE(bullets.empty());
    const engine::Node& muzzle = Object("Hub/Armed/Boat/Mount/Swivel/Rifle/Muzzle").node();
    // Two degrees are allowed because the muzzle has turned on since the shot: each drag asks for
    // 0.2 degrees of yaw and 0.1 of pitch.
    EXPECT_LT(engine::AngleBetween(bullets.back()->node().Rotation(), muzzle.Rotation()), 2.0f)
        << "the last shot left along the muzzle as it turns";
}

TEST_F(GunMovement, MinigunModeFiresWhileTheFingerIsDownWithOrWithoutATarget) {
    ArmedSpec raid;
    raid.playerGun = "Minigun";
    LaunchArmed(raid);
    PlayUntilLive();
    ASSERT_TRUE(gunControl().IsMinigun());
    ASSERT_EQ(gunControl().CurrentGun()->GunData->Name(), "Minigun");
    EXPECT_TRUE(Object("Hub/Armed/Boat/Mount/Swivel/Minigun").ActiveInHierarchy())
        << "the chosen model is shown";
    for (int i = 0; i < 20; ++i)
        Hold();
    EXPECT_EQ(aim().AimTarget, nullptr);
    EXPECT_FALSE(BusyBullets().empty());
    // Compares active bullets, so the check also relies on none of them returning to the pool
    // within the next 20 steps.
    const size_t fired = BusyBullets().size();
    Lift();
    Steps(20);
    EXPECT_EQ(BusyBullets().size(), fired);
}

TEST_F(GunMovement, AfterTheLevelEndsDraggingNoLongerTurnsTheGun) {
    LaunchArmed();
    PlayUntilLive();
    Drag({0, 30});
    KillTransports(level().WinKilledEnemiesCount);
    ASSERT_TRUE(hub().isGameEnd);
    // Read after the level has ended, so easing that took place while the transports were being
    // killed does not count.
    const engine::Quat before = swivel().LocalRotation();
    const Vec3 wanted = gunControl().WantedRotation();
    Drag({200, 50});
    EXPECT_EQ(swivel().LocalRotation(), before);
    EXPECT_EQ(gunControl().WantedRotation(), wanted);
}

}  // namespace
