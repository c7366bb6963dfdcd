// A busy firefight: a thousand live bullets among three hundred shootable targets, one
// physics step and one frame at a time, with spent bullets fired again from the pool.

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "core/GunData.h"
#include "enemies/ObjectCollision.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"

namespace {

constexpr int kBullets = 1000;
constexpr int kTargets = 300;
constexpr float kStep = engine::Time::kFixedDeltaTime;
constexpr int kBulletLayer = 8;

// Fifty guns on a ring of 80 units fire across an arena of 200 units where the targets stand;
// bullets from one gun follow each other a few units apart, as they do in play.
struct Firefight {
    engine::Scene scene;
    game::GunData gun;
    game::BulletPool* pool = nullptr;
    int fired = 0;

    Firefight() {
        gun.EntityType = game::GameConstants::EntityTypes::player;
        gun.BulletSpeed = 300;
        gun.BulletDamage = 1;
        engine::SceneObject& prefab = scene.CreateTemplate("Bullet");
        auto& bullet = prefab.AddComponent<game::Bullet>();
        prefab.AddComponent<engine::Rigidbody>().isKinematic = true;
        engine::SceneObject& body = scene.CreateTemplate("Basic", &prefab);
        auto& volume = body.AddComponent<engine::SphereCollider>();
        volume.radius = 0.15f;
        volume.isTrigger = true;
        volume.layer = kBulletLayer;
        // Shots pass each other without a look, as the game's own bullets do.
        engine::PhysicsWorld::For(scene).SetLayersMeet(kBulletLayer, kBulletLayer, false);
        body.SetActive(false);
        bullet.basicBullet = body;
        prefab.SetActive(false);

        pool = &scene.CreateObject("Bullets").AddComponent<game::BulletPool>();
        pool->Prefab = bullet;
        pool->CreatePool(kBullets);

        for (int i = 0; i < kTargets; ++i) {
            engine::SceneObject& target = scene.CreateObject("target");
            target.node().SetPosition({scene.random().Range(-100.0f, 100.0f),
                                       scene.random().Range(0.0f, 10.0f),
                                       scene.random().Range(-100.0f, 100.0f)});
            target.AddComponent<engine::BoxCollider>().size = {2, 2, 2};
            auto& shootable = target.AddComponent<game::ObjectCollision>();
            shootable.health = 1 << 30;
        }
        Refill();
    }

    // Fires every free bullet again, as guns do all game long.
    void Refill() {
        while (game::Bullet* bullet = pool->HasFreeElement()) {
            bullet->OnBulletEnable(gun);
            const float gunAngle = static_cast<float>(fired++ % 50) * (360.0f / 50);
            const engine::Quat facing = engine::EulerRotation({0, gunAngle, 0});
            const engine::Vec3 muzzle = facing * engine::Vec3(0, 2, -80);
            const float spread = scene.random().Range(-20.0f, 20.0f);
            bullet->node().SetPositionAndRotation(muzzle,
                                                  engine::EulerRotation({0, gunAngle + spread, 0}));
        }
    }

    void Step() {
        scene.Frame(kStep);
        Refill();
    }
};

void BM_FirefightStep(benchmark::State& state) {
    Firefight fight;
    for (int i = 0; i < 300; ++i)
        fight.Step();  // warm: every bullet has lived and returned
    const size_t before = bench::HeapAllocations();
    int64_t steps = 0;
    for (auto _ : state) {
        fight.Step();
        ++steps;
    }
    state.counters["allocations_per_step"] =
        static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(steps);
    state.counters["bullets"] = kBullets;
    state.counters["targets"] = kTargets;
}
BENCHMARK(BM_FirefightStep)->Unit(benchmark::kMicrosecond);

}  // namespace
