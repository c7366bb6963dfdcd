// How a transport's death looks: the explosion, the crew's ragdolls, the wreck left under the
// holder of spawned objects, and the slow motion of the kill.

#include <gtest/gtest.h>

#include "EnemiesGame.h"
#include "core/TimeController.h"
#include "effects/AirplaneRagdoll.h"
#include "effects/BoatRagdoll.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "effects/RagdollPool.h"
#include "effects/RagdollPoolObject.h"
#include "effects/SpawnedObjectHolder.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyCollision.h"
#include "enemies/EnemyTransportCollision.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/render/ParticleSystem.h"

using namespace game;

namespace {

// The gun is a static, so the returned reference outlives the call; fields other than EntityType
// keep their defaults.
const GunData& PlayerGun() {
    static GunData gun;
    gun.EntityType = GameConstants::EntityTypes::player;
    return gun;
}

class TransportDeath : public enemies_game::EnemiesGame {
protected:
    // An object of the pool counts as playing while it is active in the hierarchy. The pool is
    // scanned afresh on each call, and the pointers are borrowed from it.
    std::vector<FXPoolObject*> Playing() const {
        std::vector<FXPoolObject*> busy;
        for (const auto& explosion : hub().FXPool->Pool)
            if (explosion->object().ActiveInHierarchy()) busy.push_back(explosion.Get());
        return busy;
    }
    std::vector<RagdollPoolObject*> Fallen() const {
        std::vector<RagdollPoolObject*> busy;
        for (const auto& ragdoll : hub().RagdollPool->Pool)
            if (ragdoll->object().ActiveInHierarchy()) busy.push_back(ragdoll.Get());
        return busy;
    }
    // This is the holder's own child list, not a copy, so its size follows wrecks as they are
    // added or cleared.
    const std::vector<engine::Node*>& Wrecks() const {
        return hub().SpawnedObjectsHolder->node().Children();
    }
    // The first transport of the wanted kind, spawned on a path of its own.
    EnemyTransport& Spawned() {
        // The short run after the press lets the first transport spawn; front() needs at least one
        // alive.
        Press("UI/Menu/StartButton");
        RunSeconds(0.05f);
        return *Alive().front();
    }
    float scale() const { return scene.time().TimeScale(); }
};

}  // namespace

TEST_F(TransportDeath, ABoatShotToPiecesExplodesDropsItsCrewAndLeavesADriftingWreck) {
    boatCrew = 2;
    catalogue = R"([{"template": "TestBoat"}])";
    LaunchEnemies();
    EnemyTransport& boat = Spawned();
    RunSeconds(0.5f);
    const engine::Vec3 at = boat.node().Position();
    // Expected ragdoll places are taken before the shot: each soldier's position plus its
    // ragdollOffset. They are compared by index below, so the pool must hand out ragdolls in crew
    // order.
    std::vector<engine::Vec3> crewAt;
    for (const auto& soldier : boat.enemiesInTransport)
        crewAt.push_back(soldier->node().Position() + soldier->EnemyCollision->ragdollOffset);

    // No frame runs between this hit and the checks below, so the explosion, ragdolls, wreck and
    // time scale must all be in place when the call returns.
    boat.EnemyTransportCollision->OnBulletEnter(1000, PlayerGun());
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->node().Position(), at);
    ASSERT_GT(Playing()[0]->pSystem->ParticleCount(), 0) << "it bursts at once";
    EXPECT_EQ(Playing()[0]->pSystem->Particles()[0].position, at) << "and there";
    ASSERT_EQ(Fallen().size(), 2u);
    for (size_t i = 0; i < 2; ++i)
        EXPECT_EQ(Fallen()[i]->node().Position(), crewAt[i]);
    ASSERT_EQ(Wrecks().size(), 1u);
    // The wreck takes its first motion step within the hit, so its place is not exactly the
    // boat's. The longest backward step is 1.5 units, which 1.6 leaves room for.
    EXPECT_LT(glm::distance(Wrecks()[0]->Position(), at), 1.6f) << "one motion step off the boat";
    EXPECT_NE(Wrecks()[0]->object().GetComponent<BoatRagdoll>(), nullptr);
    EXPECT_EQ(scale(), 0.5f) << "a moment of slow motion";
}

TEST_F(TransportDeath, ABoatWhoseLastSoldierFallsRunsOffWithoutAnExplosion) {
    boatCrew = 1;
    catalogue = R"([{"template": "TestBoat"}])";
    LaunchEnemies();
    EnemyTransport& boat = Spawned();
    // The bullet hits the soldier, not the hull. With a crew of one this kill empties the boat,
    // which must leave a wreck but take nothing from the explosion pool.
    boat.enemiesInTransport.front()->EnemyCollision->OnBulletEnter(1000, PlayerGun());
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Fallen().size(), 1u) << "the soldier's own ragdoll, no other";
    EXPECT_EQ(Wrecks().size(), 1u);
}

TEST_F(TransportDeath, AnAirplaneExplodesAndLeavesOneOfItsWrecks) {
    catalogue = R"([{"template": "TestPlane"}])";
    paths = {{"Air1", "airEnemy"}};
    LaunchEnemies();
    EnemyTransport& plane = Spawned();
    plane.EnemyTransportCollision->OnBulletEnter(1000, PlayerGun());
    EXPECT_EQ(Playing().size(), 1u);
    ASSERT_EQ(Wrecks().size(), 1u);
    EXPECT_NE(Wrecks()[0]->object().GetComponent<AirplaneRagdoll>(), nullptr);
    RunGameSeconds(1.1f);
    // The wreck is switched off but not yet removed: it is still the holder's first child, which
    // is why it can be read here.
    EXPECT_FALSE(Wrecks()[0]->object().ActiveSelf()) << "gone after its own delay";
    hub().LoadGame();
    scene.Frame(1.0f / 60);
    EXPECT_TRUE(Wrecks().empty()) << "and cleared with the level";
}

TEST_F(TransportDeath, TwoKillsApartByLessThanTheDilationMakeOneSlowMotion) {
    spawnDelay = 0.01f;
    LaunchEnemies();
    Press("UI/Menu/StartButton");
    RunSeconds(0.1f);
    ASSERT_EQ(Alive().size(), 2u);
    // Kept by reference before the first kill, because index 1 of Alive() may mean something else
    // once a transport has died.
    EnemyTransport& second = *Alive()[1];
    const double first = scene.time().time;
    Alive()[0]->EnemyTransportCollision->OnBulletEnter(1000, PlayerGun());
    RunGameSeconds(0.2f);
    second.EnemyTransportCollision->OnBulletEnter(1000, PlayerGun());
    // Runs until the scale is back at 1. A second kill that restarted the slow motion would end it
    // near 0.2 + 0.5 = 0.7 s, far outside the 0.02 allowed around 0.5.
    while (scale() < 1)
        scene.Frame(1.0f / 60);
    EXPECT_NEAR(scene.time().time - first, 0.5, 0.02) << "0.5 s of game time after the first";
    // A second dilation that had been queued rather than dropped would show up as a lower scale in
    // this extra time.
    RunSeconds(0.5f);
    EXPECT_EQ(scale(), 1) << "the second kill slowed nothing";
}
