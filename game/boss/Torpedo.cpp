#include "boss/Torpedo.h"

#include "boss/BossHitSteps.h"
#include "boss/TorpedoSpawner.h"
#include "engine/Node.h"
#include "engine/SceneObject.h"
#include "levels/CurrentLevel.h"
#include "player/CharacterCollision.h"
#include "player/CharacterTransport.h"

namespace game {

void Torpedo::DeclareFields(engine::Fields& f) {
    ObjectPathMovement::DeclareFields(f);
    f("torpedoSpawner", torpedoSpawner);
    f("torpedoData", torpedoData).Required();
}

void Torpedo::OnPathEnd() {
    ObjectPathMovement::OnPathEnd();
    Explode(node().Position());
    object().SetActive(false);  // its movement stops with it
    torpedoSpawner->CheckKilledTorpedoesCount();
    // Straight to the boat's hit points: no bullet, so no side test.
    Level* level = CurrentLevelOrNull();
    if (!level || !level->CharacterTransport) return;
    const GunData& data = *torpedoData;
    level->CharacterTransport->CharacterCollision->OnBulletEnter(data.BulletDamage, data);
}

}  // namespace game
