#pragma once
// The global tuning record: rewards, gun and aim speeds, and the catalogue of enemy transports
// the spawners pick from. One asset, reached through the hub.

#include <vector>

#include "enemies/EnemyTransport.h"
#include "engine/Asset.h"

namespace game {

class GameConfig : public engine::Asset {
    GUNWALE_ASSET(GameConfig)

    int EnemyKillReward = 0;
    int ClassicLevelReward = 0;
    int BossLevelReward = 0;
    float GunSpeed = 1;
    float yRotationLimit = 30;  // carried for designers; the level's limits turn the gun
    float xRotationLimit = 10;
    float AimIconSpeed = 0;
    float AimSpeed = 0;
    float DistanceToShoot = 0;
    int bossTorpedoDamage = 0;
    std::vector<engine::Handle<EnemyTransport>> AllEnemiesPrefabs;  // templates
    float ContractionTime = 0;

    void DeclareFields(engine::Fields& f) override {
        f("EnemyKillReward", EnemyKillReward);
        f("ClassicLevelReward", ClassicLevelReward);
        f("BossLevelReward", BossLevelReward);
        f("GunSpeed", GunSpeed);
        f("yRotationLimit", yRotationLimit);
        f("xRotationLimit", xRotationLimit);
        f("AimIconSpeed", AimIconSpeed);
        f("AimSpeed", AimSpeed);
        f("DistanceToShoot", DistanceToShoot);
        f("bossTorpedoDamage", bossTorpedoDamage);
        f("AllEnemiesPrefabs", AllEnemiesPrefabs);
        f("ContractionTime", ContractionTime);
    }
};

}  // namespace game
