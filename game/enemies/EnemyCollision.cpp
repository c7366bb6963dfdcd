/*
 * Carries a soldier from its first hit points to its removal from the scene. InitEnemyCollision
 * must run before any damage counts, because it binds the soldier that OnDead dereferences and
 * overwrites health with the level's value. The base class counts the hits and calls OnDead.
 */
#include "enemies/EnemyCollision.h"

#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "effects/RagdollPool.h"
#include "effects/RagdollPoolObject.h"
#include "enemies/EnemiesController.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTransport.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "levels/CurrentLevel.h"

namespace game {

void EnemyCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    f("modelPose", modelPose);
    f("enemy", enemy);
    f("ragdollOffset", ragdollOffset);
    f("SoundPlayer", SoundPlayer).Required();
}

void EnemyCollision::OnBulletEnter(int _damage, const GunData& _gunData) {
    SoundPlayer->PlaySound();
    ObjectCollision::OnBulletEnter(_damage, _gunData);
}

void EnemyCollision::InitEnemyCollision(Enemy& _enemy) {
    enemy = _enemy;
    health = CurrentLevelOrNull()->EnemyHealth;
}

void EnemyCollision::OnDead() {
    ObjectCollision::OnDead();
    // Comes before the Destroy below, since the ragdoll takes its position and pose from this
    // object's nodes.
    PlaceRagdoll();
    Enemy& soldier = *enemy;
    // The transport hears first, so when its last crew member falls, its own death is reported
    // before this soldier's.
    if (EnemyTransport* transport = soldier.EnemyTransport.Get()) transport->OnEnemyKilled(soldier);
    Level* level = CurrentLevelOrNull();
    if (level && level->EnemiesController) level->EnemiesController->OnEnemyKilled(soldier);
    scene().Destroy(object());
}

void EnemyCollision::PlaceRagdoll() {
    RagdollPoolObject& ragdoll = gameStateController().RagdollPool->GetFreeElement();
    ragdoll.node().SetPosition(node().Position() + ragdollOffset);
    if (ragdoll.ragdollType == RagdollType::Human) ragdoll.InitHumanRagdoll(modelPose);
}

}  // namespace game
