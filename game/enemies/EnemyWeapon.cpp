/*
 * Arms a soldier with one gun, then decides frame by frame whether that gun fires. InitEnemyWeapon
 * gathers the level and target, SetRandomWeapon draws the gun, and CheckDistance drives it as a
 * routine until the game ends. The level's type selects the weapon list, and the level also
 * supplies the shooting distance.
 */
#include "enemies/EnemyWeapon.h"

#include <stdexcept>

#include "enemies/Enemy.h"
#include "enemies/ObjectCollision.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Animator.h"
#include "levels/CurrentLevel.h"
#include "shooting/EnemyGunShooting.h"

namespace game {

void EnemyWeapon::DeclareFields(engine::Fields& f) {
    f("enemy", enemy);
    f("EnemyDefaultWeaponSettings", EnemyDefaultWeaponSettings);
    f("EnemyGroundWeaponSettings", EnemyGroundWeaponSettings);
    f("isCheckByRay", isCheckByRay);
    f("CurrentEnemyGunShooting", CurrentEnemyGunShooting);
    f("currentLevel", currentLevel);
    f("characterTarget", characterTarget);
}

// The order matters: SetRandomWeapon reads currentLevel, and CheckDistance dereferences the gun
// and the target, so it starts last. A current level must exist.
void EnemyWeapon::InitEnemyWeapon() {
    Level& level = *CurrentLevelOrNull();
    characterTarget = level.CharacterTarget;
    currentLevel = level;
    config = gameStateController().GameConfig;
    SetRandomWeapon();
    StartRoutine(CheckDistance());
}

// Returns the member itself, not a copy; the content check compares its address to learn which
// list was picked.
const std::vector<EnemyWeaponSettings>& EnemyWeapon::SettingsFor(
    GameConstants::LevelTypes type) const {
    const bool ground =
        type == GameConstants::LevelTypes::ground || type == GameConstants::LevelTypes::groundRaid;
    return ground ? EnemyGroundWeaponSettings : EnemyDefaultWeaponSettings;
}

// With Chances 30 and 60, a roll of 30 picks entry 0, 31 picks entry 1, and 61 matches nothing and
// falls back to entry 0. Chances must ascend for the ranges to hold. An empty list also returns 0,
// so callers must rule that out before indexing.
size_t EnemyWeapon::ChooseEntry(const std::vector<EnemyWeaponSettings>& settings, int roll) {
    size_t chosen = 0;
    for (size_t i = 0; i < settings.size(); ++i) {
        const bool inRange =
            settings[i].Chance >= roll && (i == 0 || settings[i - 1].Chance < roll);
        if (inRange) chosen = i;
    }
    return chosen;
}

void EnemyWeapon::SetRandomWeapon() {
    ActiveEnemyWeaponSettings = SettingsFor(currentLevel->LevelType);
    if (ActiveEnemyWeaponSettings.empty()) {
        // The content check refuses such a soldier; one built without it fails loudly here.
        throw std::runtime_error("EnemyWeapon on '" + object().Path() + "' has no weapon for a " +
                                 std::string(LevelTypeName(currentLevel->LevelType)) + " level");
    }
    // The + 1 lets 100 be rolled, giving 101 outcomes: with Chances 30 and 100, entry 0 gets 31 of
    // them (0 to 30) and entry 1 gets 70.
    const int roll = random().Range(0, kMaxRoll + 1);
    const EnemyWeaponSettings& chosen =
        ActiveEnemyWeaponSettings[ChooseEntry(ActiveEnemyWeaponSettings, roll)];
    CurrentEnemyGunShooting = chosen.EnemyGunShooting;
    if (!chosen.AnimationName.empty() && enemy && enemy->EnemyAnimator) {
        enemy->EnemyAnimator->SetTrigger(chosen.AnimationName);
    }
    // Only the chosen mesh is switched on; the other entries' meshes are left as they are.
    if (chosen.GunMesh) chosen.GunMesh->SetActive(true);
}

engine::Routine EnemyWeapon::CheckDistance() {
    const GameStateController& hub = gameStateController();
    for (;;) {
        EnemyGunShooting& gun = *CurrentEnemyGunShooting;
        if (hub.isGameEnd) {
            // The facing goes on; only the firing ends, for good.
            gun.StopShooting();
            co_return;
        }
        if (isCheckByRay && !isTargetInRaycast()) {
            gun.StopShooting();
            co_await engine::Wait::NextFrame();
        }
        const engine::Vec3 target = characterTarget->Position();
        // Strictly less, so a target exactly at the shooting distance is not fired at. The
        // target's position is read anew on each pass, which keeps the aim on a moving boat.
        if (glm::distance(target, node().Position()) < currentLevel->EnemyShootDistance) {
            gun.StartShooting(target);
        } else {
            gun.StopShooting();
        }
        co_await engine::Wait::NextFrame();
    }
}

bool EnemyWeapon::isTargetInRaycast() const {
    const EnemyGunShooting& gun = *CurrentEnemyGunShooting;
    const engine::Vec3 origin = gun.BulletSpawnPos->Position();
    auto hit = engine::Raycast(scene(), origin, gun.target - origin, kRayLength);
    // A ray that meets nothing counts as no sight of the player.
    if (!hit || !hit->node) return false;
    // The player's boat is the one object of the player's side bullets can hurt.
    const ObjectCollision* struck = hit->node->object().GetComponent<ObjectCollision>();
    // Whatever the ray strikes first decides: scenery without an ObjectCollision, or another
    // enemy, blocks the view.
    return struck && struck->EntityType == GameConstants::EntityTypes::player;
}

}  // namespace game
