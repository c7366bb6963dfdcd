/*
 * Adds engine sound and a death sequence to the common transport behaviour. After the base class
 * has handled the death, soldiers still listed are replaced by ragdolls and a wreck is created
 * with the hull's position and heading. The destroyed flag decides whether there is an explosion
 * and is also handed to the wreck.
 */
#include "enemies/BoatEnemyTransport.h"

#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "effects/BoatRagdoll.h"
#include "effects/FXPool.h"
#include "effects/SpawnedObjectHolder.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyCollision.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void BoatEnemyTransport::DeclareFields(engine::Fields& f) {
    EnemyTransport::DeclareFields(f);
    f("SoundPlayer", SoundPlayer).Required();
    f("boatRagdollPrefab", boatRagdollPrefab).Required();
}

void BoatEnemyTransport::OnStart() {
    EnemyTransport::OnStart();
    SoundPlayer->PlaySound();
}

void BoatEnemyTransport::OnEmemyTransportKilled(bool _isTransportDestroyed) {
    // Tested before the base handler, so a repeated report cannot leave a second wreck.
    if (IsKilled()) return;
    EnemyTransport::OnEmemyTransportKilled(_isTransportDestroyed);
    GameStateController& hub = gameStateController();
    const engine::Vec3 position = node().Position();
    if (_isTransportDestroyed) hub.FXPool->PlayExplosion(position);
    // Runs for either value of the flag; empty entries are skipped.
    for (const auto& soldier : enemiesInTransport) {
        if (soldier) soldier->EnemyCollision->PlaceRagdoll();
    }
    // The hull's heading: the boat's own node keeps the heading it was made with.
    engine::SceneObject& wreck =
        scene().Instantiate(boatRagdollPrefab->object(), &hub.SpawnedObjectsHolder->object(),
                            position, MeshTR->Rotation());
    // The template is held by its BoatRagdoll, so the copy of its object carries that component
    // too.
    wreck.GetComponent<BoatRagdoll>()->InitBoatRagdoll(_isTransportDestroyed);
}

}  // namespace game
