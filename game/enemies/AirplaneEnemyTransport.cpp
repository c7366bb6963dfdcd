/*
 * Adds engine sound and a death sequence to the common transport behaviour. The base class handles
 * the death first, then the explosion plays at the airplane's position and a randomly drawn wreck
 * is created there under the spawned object holder, taking the crew's ragdolls with it. The
 * destroyed flag is only passed on to the base and changes nothing here.
 */
#include "enemies/AirplaneEnemyTransport.h"

#include "audio/SoundPlayer.h"
#include "core/GameStateController.h"
#include "effects/AirplaneRagdoll.h"
#include "effects/FXPool.h"
#include "effects/SpawnedObjectHolder.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"

namespace game {

void AirplaneEnemyTransport::DeclareFields(engine::Fields& f) {
    EnemyTransport::DeclareFields(f);
    f("SoundPlayer", SoundPlayer).Required();
    f("ragdollPrefabs", ragdollPrefabs).MinCount(1);
}

void AirplaneEnemyTransport::OnStart() {
    EnemyTransport::OnStart();
    SoundPlayer->PlaySound();
}

void AirplaneEnemyTransport::OnEmemyTransportKilled(bool _isTransportDestroyed) {
    // Checked before the base handler runs, so a repeated death report cannot add a second
    // explosion or wreck.
    if (IsKilled()) return;
    EnemyTransport::OnEmemyTransportKilled(_isTransportDestroyed);
    GameStateController& hub = gameStateController();
    const engine::Vec3 position = node().Position();
    hub.FXPool->PlayExplosion(position);
    if (ragdollPrefabs.empty()) return;
    const int pick = random().Range(0, static_cast<int>(ragdollPrefabs.size()));
    // The fuselage's heading: the airplane's own node keeps the heading it was made with.
    engine::SceneObject& wreck =
        scene().Instantiate(ragdollPrefabs[static_cast<size_t>(pick)]->object(),
                            &hub.SpawnedObjectsHolder->object(), position, MeshTR->Rotation());
    // Moved under the wreck, the pieces follow it down instead of remaining with the airplane.
    for (const auto& piece : enemyRagdolls) {
        if (piece) piece->node().SetParent(&wreck.node(), true);
    }
}

}  // namespace game
