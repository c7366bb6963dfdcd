#include "enemies/BuildingCollision.h"

#include "audio/PoolSoundPlayer.h"
#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "effects/RagdollPool.h"
#include "effects/RagdollPoolObject.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyCollision.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "levels/EnemyBuilding.h"
#include "player/TargetToShoot.h"

namespace game {

void BuildingCollision::DeclareFields(engine::Fields& f) {
    ObjectCollision::DeclareFields(f);
    f("enemyBuilding", enemyBuilding).Required();
    f("buildingMesh", buildingMesh).Required();
    f("buildingRagdoll", buildingRagdoll).Required();
    f("enemiesInTransport", enemiesInTransport).Required();
    f("SoundPlayer", SoundPlayer).Required();
    f("PoolSoundPlayer", PoolSoundPlayer).Required();
}

void BuildingCollision::OnBulletEnter(int, const GunData&) {
    // Walls stop bullets without giving way: hit points are never touched.
    PoolSoundPlayer->PlaySound();
}

void BuildingCollision::OnDead() {
    SoundPlayer->PlaySound();
    ObjectCollision::OnDead();
    buildingMesh->SetActive(false);
    buildingRagdoll->SetActive(true);
    // Only the target goes; its own destruction tells the level and leaves the registry.
    if (TargetToShoot* target = enemyBuilding->TargetToShoot.Get()) scene().Destroy(*target);
    SetEnemyRagdolls();
    SetFX();
}

void BuildingCollision::SetEnemyRagdolls() {
    // No soldier-killed event for these: their targets leave the registry with their objects,
    // which is what an island level counts.
    for (size_t i = 0; i < enemiesInTransport.size();) {
        Enemy* soldier = enemiesInTransport[i].Get();
        if (!soldier || soldier->object().IsDestroyPending()) {
            enemiesInTransport.erase(enemiesInTransport.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const EnemyCollision& body = *soldier->EnemyCollision;
        RagdollPoolObject& ragdoll = gameStateController().RagdollPool->GetFreeElement();
        ragdoll.node().SetPosition(soldier->node().Position() + body.ragdollOffset);
        if (ragdoll.ragdollType == RagdollType::Human) ragdoll.InitHumanRagdoll(body.modelPose);
        scene().Destroy(soldier->object());
        ++i;
    }
}

}  // namespace game
