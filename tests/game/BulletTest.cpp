// Pooled bullets: taking them, their flight, their hits and their return.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/GunData.h"
#include "enemies/ObjectCollision.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"

using namespace game;
using Side = GameConstants::EntityTypes;

namespace {

// Fifty steps a second make a bullet's five seconds 250 frames, so the lifetime test can stop one
// frame short of the end or one past it.
constexpr float kFrame = 1.0f / 50;

// A target that counts its hits and then hands them to ObjectCollision, so the normal loss of
// health still happens and can be checked alongside.
class Target : public ObjectCollision {
    GUNWALE_COMPONENT(Target)
    int hits = 0;
    int lastDamage = 0;
    void OnBulletEnter(int _damage, const GunData& _gunData) override {
        ++hits;
        lastDamage = _damage;
        ObjectCollision::OnBulletEnter(_damage, _gunData);
    }
};

// Fills in what these tests rely on: the side that fired, the look, a speed in units per second
// and a damage of 4.
void Arm(GunData& gun, Side side,
         GameConstants::BulletType type = GameConstants::BulletType::basic) {
    gun.EntityType = side;
    gun.BulletType = type;
    gun.BulletSpeed = 100;
    gun.BulletDamage = 4;
}

// Builds a bullet prefab with three hidden looks and a pool of three copies. Tests take bullets
// through Fire, advance time through Run and read the outcome from which objects are active.
struct PoolFixture : ::testing::Test {
    engine::Scene scene;
    engine::SceneObject& prefab = scene.CreateTemplate("Bullet");
    BulletPool* pool = nullptr;
    GunData playerGun, enemyGun, rocketGun;

    void SetUp() override {
        Arm(playerGun, Side::player);
        Arm(enemyGun, Side::enemy);
        Arm(rocketGun, Side::player, GameConstants::BulletType::rocket);
        auto& bullet = prefab.AddComponent<Bullet>();
        for (const char* look : {"Basic", "Rocket", "RocketTrail"}) {
            // The looks start inactive, so one that is shown later must have been switched on when
            // the bullet was enabled for its gun.
            scene.CreateTemplate(look, &prefab).SetActive(false);
        }
        bullet.basicBullet = *prefab.FindChild("Basic");
        bullet.rocketBullet = *prefab.FindChild("Rocket");
        bullet.rocketTrail = *prefab.FindChild("RocketTrail");
        prefab.SetActive(false);

        pool = &scene.CreateObject("Bullets").AddComponent<BulletPool>();
        // The prefab must be complete and assigned before CreatePool, which makes the three copies
        // from it.
        pool->Prefab = bullet;
        pool->CreatePool(3);
    }
    // Taking the bullet makes it active, OnBulletEnable gives it the gun's look and starts its
    // life, and only then is it placed. A test that needs another direction turns the bullet
    // afterwards.
    Bullet& Fire(const GunData& gun, engine::Vec3 at = {0, 0, 0}) {
        Bullet& bullet = pool->GetFreeElement();
        bullet.OnBulletEnable(gun);
        bullet.node().SetPositionAndRotation(at, engine::IdentityRotation());
        return bullet;
    }
    // Activity is the pool's only mark of use here: an active bullet is taken, an inactive one is
    // free.
    bool Busy(const Bullet& bullet) const { return bullet.object().ActiveInHierarchy(); }
    bool Shown(const Bullet& bullet, const char* look) const {
        return bullet.object().FindChild(look)->ActiveSelf();
    }
    void Run(float seconds) {
        // The small margin keeps a tiny rounding error in t from adding an extra frame when the
        // sum ends just short of the requested time.
        for (float t = 0; t < seconds - 1e-6f; t += kFrame)
            scene.Frame(kFrame);
    }
};

}  // namespace

TEST_F(PoolFixture, HandsOutTheFirstFreeBulletInOrder) {
    ASSERT_EQ(pool->Pool.size(), 3u);
    EXPECT_FALSE(Busy(*pool->Pool[0]));
    EXPECT_EQ(&pool->GetFreeElement(), pool->Pool[0].Get());
    EXPECT_EQ(&pool->GetFreeElement(), pool->Pool[1].Get());
    EXPECT_TRUE(Busy(*pool->Pool[0])) << "taken bullets come back active";
    // Switching the object off is all it takes to return a bullet. The next search starts from the
    // front again, so slot 0 is handed out before the unused slot 2.
    pool->Pool[0]->object().SetActive(false);
    EXPECT_EQ(&pool->GetFreeElement(), pool->Pool[0].Get());
}

TEST_F(PoolFixture, GrowsByOneWhenAllowedAndOtherwiseFails) {
    // Uses up all three bullets, so the next request has to grow the pool or fail.
    for (int i = 0; i < 3; ++i)
        pool->GetFreeElement();
    pool->AutoExpand = true;
    Bullet& grown = pool->GetFreeElement();
    EXPECT_EQ(pool->Pool.size(), 4u);
    EXPECT_EQ(pool->Pool.back().Get(), &grown);
    EXPECT_TRUE(Busy(grown));
    EXPECT_EQ(grown.object().node().Parent(), &pool->node());

    pool->AutoExpand = false;
    // Caught by hand so that the message can be compared as well as the exception type.
    try {
        pool->GetFreeElement();
        FAIL() << "an exhausted pool must fail";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No Free Elements");
    }
    EXPECT_EQ(pool->Pool.size(), 4u);
}

// Turning the bullet after firing still changes its course, so it follows its current forward
// axis. 100 units a second for half a second is 50, which takes x from 1 to 51.
TEST_F(PoolFixture, ABulletFliesAlongItsForwardAxisAtItsGunsSpeed) {
    Bullet& bullet = Fire(playerGun, {1, 2, 3});
    bullet.node().SetRotation(engine::EulerRotation({0, 90, 0}));  // facing +x
    EXPECT_TRUE(Shown(bullet, "Basic"));
    EXPECT_FALSE(Shown(bullet, "Rocket"));
    Run(0.5f);
    EXPECT_NEAR(glm::distance(bullet.node().Position(), engine::Vec3(51, 2, 3)), 0, 1e-2f);
}

TEST_F(PoolFixture, ABulletIsBusyForItsWholeFiveSeconds) {
    Bullet& bullet = Fire(playerGun);
    // 4.98 s is one frame short of five seconds, and the 0.04 s below carries it one frame past.
    Run(4.98f);
    EXPECT_TRUE(Busy(bullet));
    Run(0.04f);
    EXPECT_FALSE(Busy(bullet));
    EXPECT_EQ(bullet.node().Position(), engine::Vec3(0, 0, 0)) << "back at the origin";
    EXPECT_FALSE(Shown(bullet, "Basic"));
}

// Damage 4 takes health from 10 to 6. Hiding the body and freeing the bullet are separate steps:
// the hit does the first, and only the end of its time does the second.
TEST_F(PoolFixture, HitsTheOtherSideOnceAndFliesOnSpent) {
    auto& soldier = scene.CreateObject("soldier").AddComponent<Target>();
    soldier.EntityType = Side::enemy;
    soldier.health = 10;
    Bullet& bullet = Fire(playerGun);
    scene.DeliverTriggerContact(bullet.object(), soldier.object());
    EXPECT_EQ(soldier.hits, 1);
    EXPECT_EQ(soldier.lastDamage, 4);
    EXPECT_EQ(soldier.health, 6);
    EXPECT_FALSE(Shown(bullet, "Basic")) << "the body hides";
    EXPECT_TRUE(Busy(bullet)) << "but the bullet stays out until its time is up";
    Run(1);
    EXPECT_TRUE(Busy(bullet));
}

// The ally is on the gun's own side and the rock has no collision component. Neither contact
// spends the bullet, which the hit on the boat at the end confirms.
TEST_F(PoolFixture, SameSideAndSceneryAreIgnored) {
    auto& ally = scene.CreateObject("ally").AddComponent<Target>();
    ally.EntityType = Side::enemy;
    engine::SceneObject& rock = scene.CreateObject("rock");
    Bullet& bullet = Fire(enemyGun);
    scene.DeliverTriggerContact(bullet.object(), ally.object());
    scene.DeliverTriggerContact(bullet.object(), rock);
    EXPECT_EQ(ally.hits, 0);
    EXPECT_TRUE(Shown(bullet, "Basic")) << "it passes on, still visible";

    auto& boat = scene.CreateObject("player").AddComponent<Target>();
    boat.EntityType = Side::player;
    scene.DeliverTriggerContact(bullet.object(), boat.object());
    EXPECT_EQ(boat.hits, 1);
}

// A rocket shows two looks, body and trail. The hit hides only the body, so the trail stays
// visible while the spent rocket is still out.
TEST_F(PoolFixture, ARocketThatHitsKeepsItsTrail) {
    auto& boat = scene.CreateObject("boat").AddComponent<Target>();
    boat.EntityType = Side::enemy;
    Bullet& rocket = Fire(rocketGun);
    EXPECT_TRUE(Shown(rocket, "Rocket"));
    EXPECT_TRUE(Shown(rocket, "RocketTrail"));
    EXPECT_FALSE(Shown(rocket, "Basic"));
    scene.DeliverTriggerContact(rocket.object(), boat.object());
    EXPECT_FALSE(Shown(rocket, "Rocket"));
    EXPECT_TRUE(Shown(rocket, "RocketTrail"));
}

TEST_F(PoolFixture, ClearingThePoolFreesEveryBulletAndDropsItsOldLife) {
    Bullet& bullet = Fire(playerGun, {5, 5, 5});
    Run(3);
    // Clearing leaves the bullet as the end of its life would: inactive, at the origin and with
    // its look hidden.
    pool->DisableBulletPool();
    EXPECT_FALSE(Busy(bullet));
    EXPECT_EQ(bullet.node().Position(), engine::Vec3(0, 0, 0));
    EXPECT_FALSE(Shown(bullet, "Basic"));

    Bullet& again = Fire(playerGun);
    EXPECT_EQ(&again, &bullet) << "free at once";
    // Six seconds after the first shot but only three into the second, so a leftover timer would
    // already have freed the bullet. The 2.1 s below brings the new life to 5.1 s and ends it.
    Run(3);
    EXPECT_TRUE(Busy(again)) << "the first life would have ended at 5 s; the new one runs on";
    Run(2.1f);
    EXPECT_FALSE(Busy(again));
}
