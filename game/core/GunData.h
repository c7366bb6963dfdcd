#pragma once
// One gun's tuning: who fires it, what it fires, how fast and how hard. The asset's name is
// also its identity in saved progress (a weapon level's open flag is kept under it).

#include "core/GameConstants.h"
#include "engine/Asset.h"

namespace game {

class GunData : public engine::Asset {
    GUNWALE_ASSET(GunData)

    GameConstants::EntityTypes EntityType = GameConstants::EntityTypes::enemy;
    GameConstants::BulletType BulletType = GameConstants::BulletType::basic;
    float ShootingDelayMin = 0;
    float ShootingDelayMax = 0;
    float BulletSpeed = 0;
    int BulletDamage = 0;
    float dispersionStrength = 1;

    void DeclareFields(engine::Fields& f) override {
        f("EntityType", EntityType);
        f("BulletType", BulletType);
        f("ShootingDelayMin", ShootingDelayMin);
        f("ShootingDelayMax", ShootingDelayMax);
        f("BulletSpeed", BulletSpeed);
        f("BulletDamage", BulletDamage);
        f("dispersionStrength", dispersionStrength);
    }
};

}  // namespace game
