#pragma once
// A torpedo on its way from a launcher to the player's boat. Reaching the end of its path it
// strikes the boat for its gun data's damage, whatever side the boat is on, and is spent.

#include "core/GunData.h"
#include "enemies/ObjectPathMovement.h"
#include "engine/Asset.h"

namespace game {

class TorpedoSpawner;

class Torpedo : public ObjectPathMovement {
    GUNWALE_COMPONENT(Torpedo)

    engine::Handle<game::TorpedoSpawner> torpedoSpawner;  // set at launch
    engine::AssetRef<game::GunData> torpedoData;          // BulletDamage is the strike's damage

    void DeclareFields(engine::Fields& f) override;

    void OnPathEnd() override;
};

}  // namespace game
