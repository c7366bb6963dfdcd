#include "boss/Torpedo.h"

#include "boss/TorpedoSpawner.h"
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
    // The explosion at the boat's side joins this strike with the effect pool.
    object().SetActive(false);  // its movement stops with it
    torpedoSpawner->CheckKilledTorpedoesCount();
    // Straight to the boat's hit points: no bullet, so no side test.
    Level* level = CurrentLevelOrNull();
    if (!level || !level->CharacterTransport) return;
    const GunData& data = *torpedoData;
    level->CharacterTransport->CharacterCollision->OnBulletEnter(data.BulletDamage, data);
}

}  // namespace game
