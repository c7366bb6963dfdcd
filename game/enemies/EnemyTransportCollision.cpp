/*
 * Links a transport's hit points to its death and to the level's list of aim targets.
 * InitTransportCollision must run before a lethal hit, because OnDead dereferences the transport
 * bound there.
 */
#include "enemies/EnemyTransportCollision.h"

#include <algorithm>

#include "audio/PoolSoundPlayer.h"
#include "enemies/EnemyTransport.h"
#include "enemies/Path.h"
#include "levels/CurrentLevel.h"
#include "player/TargetToShoot.h"

namespace game {

void EnemyTransportCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    f("targetToShoot", targetToShoot).Required();
    f("enemyTransport", enemyTransport);
    f("PoolSoundPlayer", PoolSoundPlayer).Required();
}

void EnemyTransportCollision::OnBulletEnter(int _damage, const GunData& _gunData) {
    PoolSoundPlayer->PlaySound();
    ObjectCollision::OnBulletEnter(_damage, _gunData);
}

void EnemyTransportCollision::InitTransportCollision(EnemyTransport& _enemyTransport) {
    if (Level* level = CurrentLevelOrNull()) level->TargetsToShoot.push_back(targetToShoot);
    enemyTransport = _enemyTransport;
}

void EnemyTransportCollision::DeadWithoutCollision() {
    Level* level = CurrentLevelOrNull();
    if (!level) return;
    auto& targets = level->TargetsToShoot;
    // Erases only the first match and leaves any duplicate; a target no longer listed is simply
    // ignored.
    auto first = std::find(targets.begin(), targets.end(), targetToShoot);
    if (first != targets.end()) targets.erase(first);
}

void EnemyTransportCollision::OnDead() {
    ObjectCollision::OnDead();
    // The transport calls this again from its own death unless it is already killed, so being shot
    // down removes up to two entries, one for each registration.
    DeadWithoutCollision();
    enemyTransport->OnEmemyTransportKilled(enemyTransport->pathType ==
                                           GameConstants::PathTypes::groundEnemy);
}

}  // namespace game
