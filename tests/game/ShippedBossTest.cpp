// The shipped boss level as a player meets it: last in the list, a warship larger than any
// enemy boat fought through its stages, won by a marksman with the first weapon and lost by a
// player who lets the torpedoes come.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "boss/BossPathMovement.h"
#include "boss/LevelBoss.h"
#include "core/GameConfig.h"
#include "core/GunData.h"
#include "enemies/EnemyTransport.h"
#include "enemies/ObjectCollision.h"
#include "engine/render/ShapeRenderer.h"
#include "player/CharacterCollision.h"
#include "player/CharacterTransport.h"
#include "player/TargetToShoot.h"
#include "support/GameFixture.h"
#include "ui/ShopScreen.h"
#include "ui/UIController.h"
#include "ui/WeaponLevel.h"

using game::GameConstants;

namespace {

constexpr float kFrame = 1.0f / 60;

// The longest side of what `root` draws, from its renderers' bounds.
float Length(const engine::SceneObject& root) {
    std::vector<engine::ShapeRenderer*> shapes;
    root.GetComponentsInChildren(shapes, true);
    engine::Vec3 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
    for (const engine::ShapeRenderer* shape : shapes) {
        const engine::BoundingSphere bounds = shape->WorldBounds();
        low = glm::min(low, bounds.center - bounds.radius);
        high = glm::max(high, bounds.center + bounds.radius);
    }
    const engine::Vec3 size = high - low;
    return std::max({size.x, size.y, size.z});
}

class ShippedBoss : public game_fixture::GameFixture {
protected:
    // The shipped game, its saved progress at the boss level, live.
    void PlayBoss() {
        LaunchShipped();
        const auto& list = levels().Levels;
        const auto boss = std::find_if(list.begin(), list.end(), [](const auto& level) {
            return level->LevelType == GameConstants::LevelTypes::boss;
        });
        ASSERT_NE(boss, list.end());
        store->SetInt(GameConstants::SAVE_LEVEL_NAME, static_cast<int>(boss - list.begin()));
        hub().LoadGame();
        ASSERT_EQ(level().LevelType, GameConstants::LevelTypes::boss);
        PlayUntilLive();
    }
    game::BossPathMovement* ship() const {
        return level().GetComponent<game::LevelBoss>()->BossPathMovement.Get();
    }
    int boatHealth() const { return level().CharacterTransport->CharacterCollision->health; }

    // The enemy nearest the boat among the targets the camera sees.
    game::ObjectCollision* NearestEnemy() const {
        game::ObjectCollision* nearest = nullptr;
        float best = std::numeric_limits<float>::max();
        const engine::Vec3 boat = level().CharacterTarget->Position();
        for (const auto& handle : level().TargetsToShoot) {
            const game::TargetToShoot* target = handle.Get();
            if (!target || !target->isVisible) continue;
            auto* collision = target->GetComponent<game::ObjectCollision>();
            if (!collision || collision->IsDead() ||
                collision->EntityType != GameConstants::EntityTypes::enemy)
                continue;
            const float distance = glm::distance(boat, target->node().Position());
            if (distance < best) best = distance, nearest = collision;
        }
        return nearest;
    }

    // A player with the shop's first weapon, firing at its cadence at the nearest enemy in
    // sight and hitting with half the shots, until the level ends or `seconds` pass. The
    // seconds played.
    float PlayMarksman(float seconds) {
        const game::GunData& gun = *hub().UIController->ShopScreen->ChoosenWeapon.Get()->gunData;
        const float cadence = (gun.ShootingDelayMin + gun.ShootingDelayMax) / 2;
        float played = 0, sinceShot = 0;
        int shots = 0;
        while (played < seconds && !hub().isGameEnd) {
            RunSeconds(kFrame);
            played += kFrame;
            sinceShot += kFrame;
            if (sinceShot < cadence) continue;
            sinceShot = 0;
            game::ObjectCollision* enemy = NearestEnemy();
            if (enemy && shots++ % 2 == 0) enemy->OnBulletEnter(gun.BulletDamage, gun);
        }
        return played;
    }
};

TEST_F(ShippedBoss, TheBossLevelIsLastAndItsWarshipOutsizesEveryEnemyBoat) {
    LaunchShipped();
    const game::Level& last = *levels().Levels.back();
    ASSERT_EQ(last.LevelType, GameConstants::LevelTypes::boss);
    const auto& stages = last.GetComponent<game::LevelBoss>()->BossPathMovement->BossMovementStates;
    const auto transits = std::count_if(stages.begin(), stages.end(),
                                        [](const auto& stage) { return stage.isContunie; });
    EXPECT_GE(stages.size() - static_cast<size_t>(transits), 3u) << "fighting stages";
    EXPECT_GE(transits, 1) << "transit stages";

    const float shipLength =
        Length(last.GetComponent<game::LevelBoss>()->BossPathMovement->object());
    for (const auto& boat : hub().GameConfig->AllEnemiesPrefabs) {
        EXPECT_GT(shipLength, 2 * Length(boat->object())) << boat->object().Name();
    }
}

TEST_F(ShippedBoss, AMarksmanWithTheFirstWeaponBeatsTheShipStageByStage) {
    PlayBoss();
    const float seconds = PlayMarksman(240);
    ASSERT_TRUE(Shown("UI/Win")) << "after " << seconds << " s, with the ship at stage "
                                 << (ship() ? ship()->currentPathNumber : -1);
    EXPECT_TRUE(Shown("UI/Win/BossPanel"));
    EXPECT_GT(boatHealth(), 0);
    EXPECT_EQ(save().CoinsCount, hub().GameConfig->BossLevelReward);
    // Two to three minutes for a person, who aims slower than this script.
    EXPECT_GT(seconds, 60) << "too short a fight";
    RecordProperty("boss_seconds", std::to_string(seconds));
    RecordProperty("boat_health_left", std::to_string(boatHealth()));
}

TEST_F(ShippedBoss, APlayerWhoLetsTheTorpedoesComeSinks) {
    PlayBoss();
    // Clear the first stage, then stop shooting.
    while (ship()->currentPathNumber == 0)
        PlayMarksman(1);
    const int healthAtTheTorpedoes = boatHealth();
    float idle = 0;
    while (!hub().isGameEnd && idle < 180) {
        RunSeconds(1);
        idle += 1;
    }
    EXPECT_TRUE(Shown("UI/Lose")) << "still afloat with " << boatHealth() << " of "
                                  << healthAtTheTorpedoes;
    RecordProperty("sunk_after_seconds", std::to_string(idle));
}

}  // namespace
