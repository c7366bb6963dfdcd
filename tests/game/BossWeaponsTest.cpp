// The boss ship's weapons: turrets with floating bars, torpedo launchers with their quota, and
// torpedoes that strike the player's boat.

#include <gtest/gtest.h>

#include "boss/HealthBar.h"
#include "boss/Torpedo.h"
#include "engine/Node.h"
#include "engine/audio/AudioSource.h"
#include "game/BossGame.h"
#include "player/TargetToShoot.h"

using namespace boss_game;

namespace {

// Checks the boss ship's turrets and torpedo launchers by shooting at them and at their torpedoes
// while the fight runs. A test describes the weapons and stages in the fixture's settings, calls
// StartBoss(), and then mixes hits with stretches of time. Damage goes in through OnBulletEnter or
// Kill, and the results are read from the floating bars, the launcher's counters, the boat's
// health and the ship's current path.
class BossWeapons : public BossGame {
protected:
    engine::Slider& turretBar(int index) const {
        return *InLevel("Ship/Hull/Turret" + std::to_string(index) + "/Bar")
                    .GetComponent<engine::Slider>();
    }
    // Deals a chosen amount as the player's fire, for tests that need a target hurt but alive.
    void Hit(game::ObjectCollision& target, int damage) {
        game::GunData gun;
        gun.EntityType = game::GameConstants::EntityTypes::player;
        target.OnBulletEnter(damage, gun);
    }
    // Shoots down every torpedo of launcher 0 in the water; how many there were.
    int ShootDownTorpedoes() {
        int downed = 0;
        for (game::BossToroedoCollision* torpedo : Torpedoes(0)) {
            Kill(*torpedo);
            ++downed;
        }
        return downed;
    }
};

TEST_F(BossWeapons, ATurretBarEasesToItsHitPointsOverASecondAndTheKillingHitLeavesIt) {
    turrets = 1;
    turretHealth = 10;
    // The empty second stage keeps the fight going after the turret dies, so the kill shows as
    // path 1 and not as a win.
    stages = {{{"Ship/Hull/Turret0"}}, {{}}};
    StartBoss();
    EXPECT_FLOAT_EQ(turretBar(0).maxValue, 10);
    EXPECT_FLOAT_EQ(turretBar(0).Value(), 10);
    Hit(turret(0), 3);
    // The bar glides from 10 to 7 over a second: halfway it lies strictly between them, and after
    // 1.1 seconds it rests on 7.
    RunSeconds(0.5f);
    EXPECT_LT(turretBar(0).Value(), 10);
    EXPECT_GT(turretBar(0).Value(), 7);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(turretBar(0).Value(), 7);
    const engine::Quat facing = InLevel("Ship/Hull/Turret0/Bar").node().Rotation();

    // The ship sails on, but the bar turns no more once it was hit.
    RunSeconds(1);
    EXPECT_EQ(InLevel("Ship/Hull/Turret0/Bar").node().Rotation(), facing);

    // 3 + 7 uses up exactly the 10 hit points, so this hit kills and ends the stage.
    Hit(turret(0), 7);
    EXPECT_EQ(ship().currentPathNumber, 1);
}

TEST_F(BossWeapons, TheBarFacesThePlayersBoatUntilHit) {
    turrets = 1;
    stages = {{{"Ship/Hull/Turret0"}}};
    StartBoss();
    RunSeconds(0.5f);
    const engine::Node& bar = InLevel("Ship/Hull/Turret0/Bar").node();
    const engine::Vec3 toBoat =
        glm::normalize(InLevel("Target").node().Position() - bar.Position());
    // A dot product above 0.999 allows about 2.5 degrees between the bar's forward direction and
    // the boat.
    EXPECT_GT(glm::dot(bar.Forward(), toBoat), 0.999f);
}

TEST_F(BossWeapons, TheFifthShotDownTorpedoReportsAtOnceAndLaterLaunchesStop) {
    // One launch a second with a quota of five.
    launchers = {{1, 5}};
    stages = {{{"Ship/Launcher0"}}, {{}}};
    StartBoss();
    int downed = 0;
    // Looks every 0.2 seconds, well inside the one-second launch interval, so torpedoes are met
    // one at a time and the loop stops at exactly four.
    while (downed < 4) {
        RunSeconds(0.2f);
        downed += ShootDownTorpedoes();
    }
    EXPECT_EQ(ship().currentPathNumber, 0);
    EXPECT_EQ(launcher(0).killedTorpedoes, 4);
    while (downed < 5) {
        RunSeconds(0.2f);
        downed += ShootDownTorpedoes();
    }
    EXPECT_EQ(ship().currentPathNumber, 1) << "reported with the fifth";
    const int launched = launcher(0).tempTorpedo;
    // 3.5 seconds would have room for three more launches at one a second.
    RunSeconds(3.5f);
    EXPECT_EQ(launcher(0).tempTorpedo, launched) << "no launch after the quota";
}

TEST_F(BossWeapons, ATorpedoStrikesForItsDamageWhateverTheSidesAndOnlyShotDownOnesCount) {
    launchers = {{1, 2}};
    stages = {{{"Ship/Launcher0"}}};
    shipSpeed = 0;  // a torpedo is carried along by the ship it left
    StartBoss();
    const int health = boat().health;
    // Goes a single step at a time to catch the torpedo as it leaves the launcher, since the count
    // of 55 steps below starts from there.
    while (Torpedoes(0).empty())
        Steps(1);
    game::BossToroedoCollision& torpedo = *Torpedoes(0).front();
    auto target = engine::Handle<game::TargetToShoot>(torpedo.GetComponent<game::TargetToShoot>());
    // 60 units from the boat at a unit a step, and the next launch a second away.
    Steps(55);
    EXPECT_EQ(boat().health, health - 7) << "the torpedo's data is on the player's side";
    EXPECT_FALSE(torpedo.object().ActiveSelf()) << "spent, not destroyed";
    // A torpedo that hits the boat is spent without counting toward the quota of two. Only those
    // shot down move the stage on.
    EXPECT_EQ(launcher(0).killedTorpedoes, 0);
    const auto& targets = level().TargetsToShoot;
    EXPECT_NE(std::find(targets.begin(), targets.end(), target), targets.end())
        << "its target entry stays";
}

TEST_F(BossWeapons, HitSoundsPlayAtThePlayersVolumeCappedAndNotAtZero) {
    turrets = 1;
    // Plenty of hit points, so the single-point hits below never kill the turret.
    turretHealth = 100;
    stages = {{{"Ship/Hull/Turret0"}}};
    StartBoss();
    auto& source = *InLevel("Ship/Hull/Turret0").GetComponent<engine::AudioSource>();
    struct Case {
        float volume;
        bool heard;
        float played;
    };
    // The player's volume is capped at 0.5: 0.8 plays at 0.5, 0.3 stays as it is, and 0 plays
    // nothing.
    for (const Case& c : {Case{0.8f, true, 0.5f}, Case{0.3f, true, 0.3f}, Case{0, false, 0}}) {
        // Silences the previous case first, or its sound could pass for this one's.
        source.Stop();
        save().SoundVolumeValue = c.volume;
        Hit(turret(0), 1);
        EXPECT_EQ(source.IsPlaying(), c.heard) << "volume " << c.volume;
        if (c.heard) EXPECT_FLOAT_EQ(source.Volume(), c.played);
        if (c.heard) EXPECT_EQ(source.Clip(), "hit");
    }
}

}  // namespace
