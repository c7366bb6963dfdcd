// A sea level at ten times its authored load: sixty transports on their paths with three
// hundred soldiers facing and firing at the player's boat, a thousand and more enemy bullets in
// flight, and the physics world with the player's boat. One frame of everything but drawing.

#include <benchmark/benchmark.h>

#include <vector>

#include "AllocationCounter.h"
#include "ShippedGame.h"
#include "enemies/EnemiesController.h"
#include "enemies/EnemiesTransportSpawnController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTransport.h"
#include "enemies/EnemyWeapon.h"
#include "enemies/Path.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "player/CharacterCollision.h"
#include "shooting/Bullet.h"
#include "shooting/BulletPool.h"
#include "shooting/EnemyGunShooting.h"

namespace {

constexpr int kTransports = 60;
constexpr int kSoldiersPerTransport = 5;
constexpr int kBulletsInFlight = 1000;
constexpr float kFrame = 1.0f / 60;

// Spreads the transports along every spawn path of the level, each heading for the waypoint
// after the place it stands on, and fills each crew up to five.
void FillTheSea(bench::ShippedGame& game) {
    game::Level& level = *game.hub().LevelController->CurrentLevel;
    game::EnemiesController& registry = *level.EnemiesController;
    const auto& paths =
        level.object().GetComponentInChildren<game::EnemiesTransportSpawnController>()->allPathes;
    const auto& catalogue = game.hub().GameConfig->AllEnemiesPrefabs;
    for (int i = 0; i < kTransports; ++i) {
        game::Path& path = *paths[static_cast<size_t>(i) % paths.size()];
        const game::EnemyTransport* prefab = nullptr;
        for (const auto& candidate : catalogue)
            if (candidate->pathType == path.pathType) prefab = candidate.Get();
        game::EnemyTransport& transport =
            registry.SpawnEnemyTransport(*prefab, path.WaypointPosition(0), path);
        const int leg = (i / static_cast<int>(paths.size())) % (path.WaypointCount() - 1);
        const float along = 0.5f;
        transport.node().SetPosition(
            glm::mix(path.WaypointPosition(leg), path.WaypointPosition(leg + 1), along));
        transport.node().ResetInterpolation();
        transport.indexTargetWaypoint = leg + 1;
        // The authored crews are smaller: copies of the first soldier stand beside it.
        const game::Enemy& first = *transport.enemiesInTransport.front();
        for (int extra = static_cast<int>(transport.enemiesInTransport.size());
             extra < kSoldiersPerTransport; ++extra) {
            engine::SceneObject& copy =
                game.scene().Instantiate(first.object(), &first.node().Parent()->object());
            copy.node().SetLocalPosition(first.node().LocalPosition() +
                                         engine::Vec3(0, 0, -1.2f * static_cast<float>(extra)));
            game::Enemy& soldier = *copy.GetComponent<game::Enemy>();
            transport.enemiesInTransport.emplace_back(soldier);
            soldier.InitEnemy(&transport);
        }
    }
}

int BulletsInFlight(bench::ShippedGame& game) {
    int flying = 0;
    for (const auto& bullet : game.hub().BulletPool->Pool)
        flying += bullet && bullet->object().ActiveInHierarchy() ? 1 : 0;
    return flying;
}

// The soldiers' own fire keeps some 650 bullets aloft; shots from their muzzles make up the
// rest, aimed at the player's boat as theirs are.
void TopUpBullets(bench::ShippedGame& game, const std::vector<game::EnemyGunShooting*>& guns) {
    static size_t next = 0;
    for (int flying = BulletsInFlight(game); flying < kBulletsInFlight; ++flying)
        guns[next++ % guns.size()]->OnShoot();
}

// The fire of three hundred soldiers sinks the boat in seconds, and a lost level fires nothing:
// the boat is kept afloat so that every frame measured is one of the fight.
void KeepThePlayerAfloat(const game::Level& level) {
    if (auto* vehicle = level.object().GetComponentInChildren<game::CharacterCollision>())
        vehicle->health = 1 << 30;
}

std::vector<game::EnemyGunShooting*> SoldiersGuns(const game::Level& level) {
    std::vector<game::EnemyWeapon*> weapons;
    level.object().GetComponentsInChildren(weapons);
    std::vector<game::EnemyGunShooting*> guns;
    for (const game::EnemyWeapon* weapon : weapons)
        guns.push_back(weapon->CurrentGun());
    return guns;
}

void BM_TenTimesLoadLevel(benchmark::State& state) {
    bench::ShippedGame game;
    game::Level& level = *game.hub().LevelController->CurrentLevel;
    // The bench places every transport itself, and every soldier is within range.
    level.isSpawnEnemies = false;
    level.EnemyShootDistance = 1e6f;
    game.hub().StartGame();
    FillTheSea(game);
    const std::vector<game::EnemyGunShooting*> guns = SoldiersGuns(level);
    for (int i = 0; i < 420; ++i) {  // seven seconds: every gun has fired, bullets have expired
        KeepThePlayerAfloat(level);
        game.scene().Frame(kFrame);
        TopUpBullets(game, guns);
    }
    KeepThePlayerAfloat(level);
    const size_t before = bench::HeapAllocations();
    int64_t frames = 0;
    for (auto _ : state) {
        game.scene().Frame(kFrame);
        TopUpBullets(game, guns);
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(frames);
    state.counters["soldiers"] = static_cast<double>(guns.size());
    state.counters["transports"] = static_cast<double>(level.EnemiesController->EnemiesTemp.size());
    state.counters["bullets_in_flight"] = BulletsInFlight(game);
    if (game.hub().isGameEnd) state.SkipWithError("the level ended while it was measured");
}
BENCHMARK(BM_TenTimesLoadLevel)->Unit(benchmark::kMillisecond);

}  // namespace
