#pragma once
// The player's vehicle as something enemy guns hurt: its hit points, its health bar, the
// explosions rockets set off on it, and the death event the level template wires to the
// level's loss (and to the explosion of its end). The bar shows the hit points
// before each hit, so it trails one hit behind.

#include <vector>

#include "enemies/ObjectCollision.h"
#include "engine/EventList.h"

namespace engine {
class BoxCollider;
class Slider;
}  // namespace engine

namespace game {

class CharacterInterfaceController;
class FXPoolObject;

class CharacterCollision : public ObjectCollision {
    GUNWALE_COMPONENT(CharacterCollision)

    // The level's interface, set where the vehicle is placed in a level; a vehicle without
    // one has no bar to keep.
    engine::Handle<game::CharacterInterfaceController> CharacterInterfaceController;
    engine::Handle<engine::BoxCollider> CollisionTrigger;  // the vehicle's contact volume
    engine::EventList OnDeadEvent;
    // Explosions mounted on the vehicle; one plays at every rocket hit.
    std::vector<engine::Handle<FXPoolObject>> ExplosionsParticles;

    void DeclareFields(engine::Fields& f) override;

    // The bar's maximum and value become the present hit points.
    void SetValues();
    void OnBulletEnter(int _damage, const GunData& _gunData) override;
    void OnDead() override;

private:
    engine::Slider* HealthBar() const;
};

}  // namespace game
