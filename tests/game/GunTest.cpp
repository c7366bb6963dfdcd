// Guns: their cadence, aim, muzzles and the states in which they stay silent.

#include <gtest/gtest.h>

#include <vector>

#include "audio/SoundPlayer.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/render/ParticleSystem.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"
#include "shooting/CharacterGunShooting.h"
#include "shooting/EnemyGunShooting.h"
#include "shooting/MultiMuzzleCharacterGunShooting.h"
#include "support/GameFixture.h"

using namespace game_fixture;
using engine::Vec3;
using game::GameConstants;

namespace {

// Fires single guns, built by hand in a launched game, and reads the result back from the bullet
// pool. The fixture fills one GunData that every gun from MakeGun points to, so a change to it
// reaches guns already made. A test starts a gun, lets Run advance the scene in frames of this
// length, and counts the active bullets. With a bullet speed of zero they stay at the muzzle and
// keep their heading, so position and direction can be checked long after the shot.
constexpr float kFrame = 1.0f / 60;

class GunFixture : public GameFixture {
protected:
    game::GunData gun;
    engine::SceneObject* mount = nullptr;

    // The game is launched first because the tests need its hub and bullet pool.
    void SetUp() override {
        GameFixture::SetUp();
        Launch();
        gun.EntityType = GameConstants::EntityTypes::player;
        // Equal bounds leave nothing to chance in the delay, so shots fall at 0.5 s, 1.0 s and so
        // on after the start.
        gun.ShootingDelayMin = gun.ShootingDelayMax = 0.5f;
        gun.BulletSpeed = 0;  // bullets stay where they were fired, to be read back
        gun.BulletDamage = 1;
        gun.dispersionStrength = 0;
        mount = &scene.CreateObject("mount");
    }

    // Builds a gun of the given class under the mount, with its own muzzle, flash and, where the
    // class has one, sound player. The scene owns the result. GunData is a pointer to the
    // fixture's field, not a copy.
    template <class Gun>
    Gun& MakeGun(const char* name = "gun") {
        engine::SceneObject& object = scene.CreateObject(name, mount);
        auto& muzzle = scene.CreateObject("muzzle", &object);
        auto& flash = muzzle.AddComponent<engine::ParticleSystem>();
        // With the flash silent from the start, a later IsPlaying can only come from a shot.
        flash.playOnEnable = false;
        flash.Stop();  // it played on being added to a live object
        Gun& made = object.AddComponent<Gun>();
        made.GunData = &gun;
        made.BulletSpawnPos = muzzle.node();
        // For other gun classes this branch is dropped at compile time, so they need no muzzleFX
        // member.
        if constexpr (std::is_base_of_v<game::CharacterGunShooting, Gun>) {
            made.muzzleFX = *muzzle.GetComponent<engine::ParticleSystem>();
        }
        // Tests for the member itself and not for a base class, so any gun class with a
        // SoundPlayer gets one.
        if constexpr (requires { made.SoundPlayer; }) made.SoundPlayer = ShotSound(object);
        return made;
    }

    // Source and player share one object below the gun. The single clip name is what the audio
    // test counts.
    game::SoundPlayer& ShotSound(engine::SceneObject& gun) {
        engine::SceneObject& object = scene.CreateObject("sound", &gun);
        auto& player = object.AddComponent<game::SoundPlayer>();
        player.Source = object.AddComponent<engine::AudioSource>();
        player.Clips = {"shot"};
        return player;
    }

    // Keeps pool order, which the multi-muzzle test uses to tell new bullets from old ones.
    std::vector<game::Bullet*> BusyBullets() const {
        std::vector<game::Bullet*> busy;
        for (const auto& bullet : hub().BulletPool->Pool) {
            if (bullet && bullet->object().ActiveInHierarchy()) busy.push_back(bullet.Get());
        }
        return busy;
    }
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed time: Run(0.45f) takes 27 frames, not a
        // 28th.
        for (float t = 0; t < seconds - 1e-6f; t += kFrame)
            scene.Frame(kFrame);
    }
};

}  // namespace

TEST_F(GunFixture, AGunHeldForOnePointTwoSecondsFiresTwice) {
    auto& plain = MakeGun<game::GunShooting>();
    plain.StartShooting({0, 0, 100});
    EXPECT_TRUE(plain.isAlreadyShooting) << "set inside the start call";
    Run(0.45f);
    EXPECT_EQ(BusyBullets().size(), 0u) << "the first shot waits a whole delay";
    Run(0.1f);
    EXPECT_EQ(BusyBullets().size(), 1u);
    // Now 1.2 s have passed, so the shots at 0.5 s and 1.0 s are out. A third would be due at 1.5
    // s, inside the last Run, had the stop not worked.
    Run(0.65f);
    EXPECT_EQ(BusyBullets().size(), 2u);
    plain.StopShooting();
    EXPECT_FALSE(plain.isAlreadyShooting);
    Run(1);
    EXPECT_EQ(BusyBullets().size(), 2u);
}

TEST_F(GunFixture, StartingAFiringGunOnlyMovesItsTarget) {
    auto& plain = MakeGun<game::GunShooting>();
    plain.StartShooting({0, 0, 100});
    Run(0.3f);
    // Taken while the gun is firing, so the count already includes its routine.
    const size_t routines = scene.routines().RunningCount();
    plain.StartShooting({5, 0, 100});
    EXPECT_EQ(plain.target, Vec3(5, 0, 100));
    EXPECT_EQ(scene.routines().RunningCount(), routines) << "no second firing routine";
    // One routine fires at 0.5 s and 1.0 s; a second one started at 0.3 s would add 0.8 s.
    Run(0.75f);
    EXPECT_EQ(BusyBullets().size(), 2u);
}

TEST_F(GunFixture, AnEmptyPoolEndsTheFiringButLeavesTheGunMarkedAsFiring) {
    hub().BulletPool->AutoExpand = false;
    // Empties the pool. With AutoExpand off as well, the first shot finds no bullet and cannot
    // create one.
    hub().BulletPool->DisableBulletPool();
    ASSERT_TRUE(hub().BulletPool->Pool.empty());
    auto& plain = MakeGun<game::GunShooting>();
    engine::LogCapture log;
    plain.StartShooting({0, 0, 100});
    Run(1.2f);
    EXPECT_TRUE(log.Contains("No Free Elements")) << log.Text();
    EXPECT_TRUE(plain.isAlreadyShooting);
    hub().BulletPool->AutoExpand = true;
    // The gun is still marked as firing, so this start only moves the target and no new firing
    // routine begins, although the pool may grow again.
    plain.StartShooting({0, 0, 100});
    Run(1.2f);
    EXPECT_EQ(BusyBullets().size(), 0u) << "it fires again only after a stop and a start";
    plain.StopShooting();
    plain.StartShooting({0, 0, 100});
    Run(0.6f);
    EXPECT_EQ(BusyBullets().size(), 1u);
}

TEST_F(GunFixture, EnemyGunsAimWithinTheirSpreadInXAndYOnly) {
    gun.EntityType = GameConstants::EntityTypes::enemy;
    gun.ShootingDelayMin = gun.ShootingDelayMax = 0.05f;
    const Vec3 target{10, 5, 50};
    for (float spread : {0.0f, 1.0f}) {
        gun.dispersionStrength = spread;
        // Clears the bullets of the previous pass, so each spread is judged by its own shots.
        hub().BulletPool->DisableBulletPool();
        auto& enemy = MakeGun<game::GunShooting>("enemy");
        enemy.StartShooting(target);
        Run(1.0f);
        enemy.StopShooting();
        auto bullets = BusyBullets();
        // The delay is three frames long. The bound still holds if each shot takes four, since 60
        // / 4 = 15.
        ASSERT_GE(bullets.size(), 15u);
        float widest = 0;
        for (game::Bullet* bullet : bullets) {
            // Follow the bullet's heading from the muzzle to the target's depth.
            Vec3 from = bullet->node().Position();
            Vec3 heading = bullet->node().Forward();
            // Stretches the heading until it has covered the depth to the target. From a muzzle at
            // the origin, a heading in the ratio 0.2 : 0.1 : 1 reaches x 10 and y 5 at z 50.
            Vec3 aimed = from + heading * ((target.z - from.z) / heading.z);
            EXPECT_NEAR(aimed.z, target.z, 1e-3f);
            EXPECT_LE(std::abs(aimed.x - target.x), spread + 1e-3f);
            EXPECT_LE(std::abs(aimed.y - target.y), spread + 1e-3f);
            widest = std::max({widest, std::abs(aimed.x - target.x), std::abs(aimed.y - target.y)});
        }
        // The upper bounds alone would also pass if no spread were applied.
        if (spread > 0) {
            EXPECT_GT(widest, 0.3f) << "the spread is really used";
        }
        scene.Destroy(enemy.object());
    }
}

TEST_F(GunFixture, APlayerBulletFliesAlongTheMuzzleWhateverTheTarget) {
    auto& player = MakeGun<game::CharacterGunShooting>();
    // A yaw of 90 degrees makes the muzzle face +x while the target lies on +z, so the two
    // possible headings cannot be confused.
    player.BulletSpawnPos->SetRotation(engine::EulerRotation({0, 90, 0}));
    player.StartShooting({0, 0, 100});
    Run(0.55f);
    auto bullets = BusyBullets();
    ASSERT_EQ(bullets.size(), 1u);
    EXPECT_NEAR(glm::distance(bullets[0]->node().Forward(), Vec3(1, 0, 0)), 0, 1e-4f);
    EXPECT_TRUE(player.muzzleFX->IsPlaying());
    ASSERT_EQ(haptics->Requests().size(), 1u);
    EXPECT_EQ(haptics->Requests()[0].pattern, engine::HapticPattern::Warning);
}

TEST_F(GunFixture, AShotIsHeardAtTheSavedVolumeAndFeltOnlyWithVibrationOn) {
    auto& audio = *scene.GetSystem<engine::RecordingAudio>();
    save().SoundVolumeValue = 0.4f;
    save().IsVibrationEnabled = false;
    auto& player = MakeGun<game::CharacterGunShooting>();
    auto& enemy = MakeGun<game::EnemyGunShooting>("enemy");
    PlayUntilLive();  // enemy guns are silent until a level is played
    // Drops whatever was played while the level was starting, leaving only the two guns' shots to
    // count.
    audio.ClearRequests();
    player.StartShooting({0, 0, 100});
    enemy.StartShooting({0, 0, 100});
    Run(0.55f);
    EXPECT_EQ(audio.PlayCount("shot"), 2u);
    for (const auto& request : audio.Requests())
        if (request.clip == "shot") EXPECT_FLOAT_EQ(request.volume, 0.4f);
    // A request is recorded even when vibration is off; only FeltCount shows whether it got
    // through. The enemy gun makes no request.
    ASSERT_EQ(haptics->Requests().size(), 1u) << "the player's shot asks";
    EXPECT_EQ(haptics->FeltCount(), 0u) << "but with vibration off nothing is felt";
}

TEST_F(GunFixture, AMultiMuzzleGunFiresItsMuzzlesInTurnParallelToTheMainOne) {
    gun.ShootingDelayMin = gun.ShootingDelayMax = 1.0f;
    auto& multi = MakeGun<game::MultiMuzzleCharacterGunShooting>();
    multi.BulletSpawnPos->SetPosition({0, 0, 0});
    multi.BulletSpawnPos->SetRotation(engine::EulerRotation({0, 10, 0}));
    multi.muzzleChangeDelay = 0.25f;
    // The extra muzzles face other ways, so a shot that took its own muzzle's heading shows.
    for (float x : {1.0f, 2.0f}) {
        auto& muzzle = scene.CreateObject("extra", &multi.object());
        muzzle.node().SetPosition({x, 0, 0});
        // Yields yaws of -60 and -20 degrees, both far from the main muzzle's 10.
        muzzle.node().SetRotation(engine::EulerRotation({0, x * 40 - 100, 0}));
        game::MuzzleSettings settings;
        settings.muzzleFlashFX = muzzle.AddComponent<engine::ParticleSystem>();
        settings.muzzleBulletSpawnPos = muzzle.node();
        multi.muzzleSettings.push_back(settings);
    }
    const Vec3 mainHeading = multi.BulletSpawnPos->Forward();
    multi.StartShooting({0, 0, 100});

    // Record when each bullet appears, from which muzzle (its x) and which way it flies.
    struct Shot {
        int frame;
        float x;
        Vec3 heading;
    };
    std::vector<Shot> shots;
    size_t seen = 0;
    // 200 frames take in the fourth shot near frame 165.
    for (int frame = 1; frame <= 200; ++frame) {
        scene.Frame(kFrame);
        auto bullets = BusyBullets();
        // Bullets already recorded are skipped by index, which works as long as new ones appear
        // behind them in pool order and none goes back.
        for (; seen < bullets.size(); ++seen)
            shots.push_back(
                {frame, bullets[seen]->node().Position().x, bullets[seen]->node().Forward()});
    }
    ASSERT_GE(shots.size(), 4u);
    const std::vector<float> muzzles = {0, 1, 2, 0};
    const std::vector<int> frames = {60, 75, 90, 165};  // 1 s; +0.25; +0.25; +0.25 then 1 s
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(shots[i].x, muzzles[i], 1e-4f) << "shot " << i;
        // One frame either way is allowed for rounding in the summed delays.
        EXPECT_NEAR(shots[i].frame, frames[i], 1) << "shot " << i;
        EXPECT_NEAR(glm::distance(shots[i].heading, mainHeading), 0, 1e-4f) << "shot " << i;
    }
}

TEST_F(GunFixture, GunsStaySilentWhenNoLevelIsPlayedOrAfterItEnded) {
    // In the menu: an enemy gun draws its delays but fires nothing.
    gun.EntityType = GameConstants::EntityTypes::enemy;
    auto& enemy = MakeGun<game::EnemyGunShooting>("enemy");
    enemy.StartShooting({0, 0, 10});
    // Long enough for two delays of 0.5 s, so the silence is not just the wait for the first shot.
    Run(1.2f);
    EXPECT_EQ(BusyBullets().size(), 0u);
    enemy.StopShooting();

    // After a loss: a held player gun fires nothing, flashes nothing, pulses nothing.
    gun.EntityType = GameConstants::EntityTypes::player;
    PlayUntilLive();
    level().OnLevelLose();
    // Counted after the loss, so a pulse from the loss itself would not be taken for one from the
    // gun.
    const size_t requests = haptics->Requests().size();
    auto& player = MakeGun<game::CharacterGunShooting>();
    player.StartShooting({0, 0, 100});
    Run(1.2f);
    EXPECT_EQ(BusyBullets().size(), 0u);
    EXPECT_FALSE(player.muzzleFX->IsPlaying());
    EXPECT_EQ(haptics->Requests().size(), requests);
}
