// The enemy registry and spawner: when transports come, where, and how their deaths count.

#include <gtest/gtest.h>

#include "EnemiesGame.h"
#include "enemies/EnemyTransportCollision.h"
#include "enemies/Path.h"
#include "engine/SceneObject.h"
#include "shooting/EnemyGunShooting.h"

using namespace game;

namespace {

// Sets the player as the shooter, since a GunData starts as an enemy's, and deals 1000 damage so
// that one call is enough.
void ShootToPieces(EnemyTransport& transport) {
    GunData gun;
    gun.EntityType = GameConstants::EntityTypes::player;
    transport.EnemyTransportCollision->OnBulletEnter(1000, gun);
}

class EnemySpawn : public enemies_game::EnemiesGame {};

// A global, because the handler is a plain function; the test that uses it sets it back to 0.
int gTransportKills = 0;
void CountTransportKill(IEntity&) {
    ++gTransportKills;
}

}  // namespace

// With two paths and a goal of five, the transports come at 0 s and 3 s, then both paths are taken
// and nothing more can come until one dies.
TEST_F(EnemySpawn, OneAtOnceOneADelayLaterThenOnlyIntoFreedPathsUpToTheGoal) {
    LaunchEnemies();
    Press("UI/Menu/StartButton");
    EXPECT_EQ(Alive().size(), 1u) << "the first comes inside the start";
    // The checks at 2.9 s and 3.1 s bracket the 3 s delay from both sides.
    RunSeconds(2.9f);
    EXPECT_EQ(Alive().size(), 1u);
    RunSeconds(0.2f);
    ASSERT_EQ(Alive().size(), 2u) << "the second, 3 s later";
    EXPECT_NE(Alive()[0]->Path.Get(), Alive()[1]->Path.Get()) << "one per path";
    RunSeconds(3);
    EXPECT_EQ(Alive().size(), 2u) << "no free path";

    // Each death frees a path that a later attempt fills.
    for (int spawned = 3; spawned <= 5; ++spawned) {
        ShootToPieces(*Alive().front());
        // Shortly after the death there is still only one transport: a freed path waits for the
        // next attempt and is not filled at once.
        RunGameSeconds(0.1f);
        EXPECT_EQ(Alive().size(), 1u);
        RunGameSeconds(3);
        EXPECT_EQ(Alive().size(), 2u) << "spawn " << spawned;
        EXPECT_EQ(spawner().SpawnedCount(), spawned);
    }
    ShootToPieces(*Alive().front());
    // Seven seconds cover at least two more delays, so a sixth transport would have had time to
    // appear.
    RunGameSeconds(7);
    EXPECT_EQ(Alive().size(), 1u) << "the quota is spent";
    EXPECT_EQ(spawner().SpawnedCount(), 5);
    EXPECT_FALSE(hub().isGameEnd) << "four deaths of five";
    ShootToPieces(*Alive().front());
    EXPECT_TRUE(hub().isGameEnd) << "the fifth death wins";
}

TEST_F(EnemySpawn, ASpawnedTransportStartsOnWaypointZeroFacingWaypointOne) {
    // A single path makes it certain which one the transport is on.
    paths = {{"Sea1", "groundEnemy", 30}};
    LaunchEnemies();
    Press("UI/Menu/StartButton");
    ASSERT_EQ(Alive().size(), 1u);
    EnemyTransport& boat = *Alive().front();
    EXPECT_EQ(boat.node().Parent(), &InLevel("Sea1").node()) << "under its path";
    // The path starts at (30, 0, 300), and the transport is already 0.1 away from it because it
    // has moved once.
    EXPECT_NEAR(glm::distance(boat.node().Position(), engine::Vec3{30, 0, 300}), 0.1f, 1e-3f)
        << "one step along, inside the start";
    // Its first turn, toward waypoint 0 that it has just passed, takes it a little off.
    EXPECT_GT(boat.MeshTR->Forward().z, 0.9f);
    EXPECT_TRUE(boat.isSpawned);
}

// The goal of 2 is made up of one placed and one spawned transport, so the win at the end proves
// that both count.
TEST_F(EnemySpawn, ATemplatePlacedTransportCountsButFreesNoPath) {
    killGoal = 2;
    boatCrew = 2;
    shootDistance = 5000;
    paths = {{"Sea1"}};
    moreChildren = R"(, {"instance": "TestBoat", "name": "Placed", "active": false,
        "position": [0, 0, 500], "overrides": {"": {"components": {"BoatEnemyTransport":
        {"fields": {"isAutoInit": true, "path": "Sea1"}}}}}})";
    LaunchEnemies();
    EnemiesController::onEnemyTransportKilled.Subscribe(&CountTransportKill);
    gTransportKills = 0;
    PlayUntilLive();
    InLevel("Placed").SetActive(true);
    RunSeconds(0.05f);  // it starts itself before its first frame
    auto& placed = *InLevel("Placed").GetComponent<EnemyTransport>();
    EXPECT_FALSE(placed.isSpawned);
    EXPECT_EQ(placed.enemiesController.Get(), &registry());
    // The list must be empty before the placed boat dies; only then does finding it empty
    // afterwards show that no path was given back.
    ASSERT_TRUE(spawner().freePathes.empty()) << "the spawned boat holds the one path";

    EXPECT_TRUE(
        InLevel("Placed/Mesh/Soldier0/Rifle").GetComponent<EnemyGunShooting>()->isAlreadyShooting)
        << "its crew started with it";

    ShootToPieces(placed);
    EXPECT_EQ(gTransportKills, 1);
    EXPECT_TRUE(spawner().freePathes.empty()) << "it was never on a spawn path";
    EXPECT_FALSE(hub().isGameEnd);
    // The placed boat is dead, so the front one is the spawned boat, and its death returns the
    // single path.
    ShootToPieces(*Alive().front());
    EXPECT_EQ(spawner().freePathes.size(), 1u);
    EXPECT_TRUE(hub().isGameEnd) << "both counted";
}

TEST_F(EnemySpawn, AirAndWaterPathsNeverSwapTransports) {
    // At most one transport dies per round, so 30 rounds cannot reach 40 and end the game early.
    killGoal = 40;
    spawnDelay = 0.1f;
    paths = {
        {"Sea1"}, {"Air1", "airEnemy", 20}, {"Sea2", "groundEnemy", 40}, {"Air2", "airEnemy", 60}};
    LaunchEnemies();
    Press("UI/Menu/StartButton");
    int checked = 0;
    for (int round = 0; round < 30; ++round) {
        RunGameSeconds(0.1f);
        for (EnemyTransport* transport : Alive()) {
            EXPECT_EQ(transport->pathType, transport->Path->pathType);
            ++checked;
        }
        if (!Alive().empty()) ShootToPieces(*Alive().front());
    }
    // Guards against a loop that passes because hardly any transports were alive to compare.
    EXPECT_GT(checked, 30);
    EXPECT_GE(spawner().SpawnedCount(), 20);
}

TEST_F(EnemySpawn, NothingSpawnsWhereTheLevelDoesNot) {
    spawning = false;
    LaunchEnemies();
    PlayUntilLive();
    // Longer than the 3 s delay, so a spawner that was merely late would show up.
    RunSeconds(4);
    EXPECT_TRUE(registry().EnemiesTemp.empty());
}
