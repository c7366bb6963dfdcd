#pragma once
// A soldier's gun choice and trigger finger: one gun drawn from a weighted list for the level's
// kind, fired every frame at the player's boat while it is within the level's shooting
// distance (and, with isCheckByRay, in clear sight), until the game ends.

#include <string>
#include <vector>

#include "core/GameConfig.h"
#include "engine/Asset.h"
#include "engine/Component.h"
#include "shooting/EnemyGunShooting.h"

namespace game {

class Enemy;
class Level;

struct EnemyWeaponSettings {
    GUNWALE_RECORD(EnemyWeaponSettings)
    engine::Handle<game::EnemyGunShooting> EnemyGunShooting;
    engine::Handle<engine::SceneObject> GunMesh;  // shown when chosen
    std::string AnimationName;                    // the animator trigger; empty for none
    int Chance = 0;  // cumulative upper bound of this entry on a roll of 0 to 100
    void DeclareFields(engine::Fields& f) {
        f("EnemyGunShooting", EnemyGunShooting).Required();
        f("GunMesh", GunMesh);
        f("AnimationName", AnimationName);
        f("Chance", Chance);
    }
};

class EnemyWeapon : public engine::Component {
    GUNWALE_COMPONENT(EnemyWeapon)

    static constexpr int kMaxRoll = 100;
    static constexpr float kRayLength = 10000;

    engine::Handle<Enemy> enemy;
    std::vector<EnemyWeaponSettings> EnemyDefaultWeaponSettings;  // sea and boss levels
    std::vector<EnemyWeaponSettings> EnemyGroundWeaponSettings;   // island levels
    bool isCheckByRay = false;

    void DeclareFields(engine::Fields& f) override;

    void InitEnemyWeapon();
    // The entry a roll of 0 to 100 picks: the one whose range (previous Chance, own Chance]
    // holds it, entry 0 up to its own Chance, and entry 0 again above the last.
    static size_t ChooseEntry(const std::vector<EnemyWeaponSettings>& settings, int roll);
    // The list a level of `type` arms its soldiers from.
    const std::vector<EnemyWeaponSettings>& SettingsFor(GameConstants::LevelTypes type) const;

    game::EnemyGunShooting* CurrentGun() const { return CurrentEnemyGunShooting.Get(); }

private:
    void SetRandomWeapon();
    engine::Routine CheckDistance();
    bool isTargetInRaycast() const;

    std::vector<EnemyWeaponSettings> ActiveEnemyWeaponSettings;
    engine::Handle<game::EnemyGunShooting> CurrentEnemyGunShooting;
    engine::Handle<Level> currentLevel;
    engine::Handle<engine::Node> characterTarget;
    engine::AssetRef<GameConfig> config;
};

}  // namespace game
