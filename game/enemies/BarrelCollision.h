#pragma once
// An explosive barrel: shot to death it blows up and brings down the object it is linked to
// (a building), whatever that object's own state.

#include "enemies/ObjectCollision.h"

namespace game {

class BarrelCollision : public ObjectCollision {
    GUNWALE_COMPONENT(BarrelCollision)

    engine::Handle<ObjectCollision> TargetObjectCollision;

    void DeclareFields(engine::Fields& f) override;

    void OnDead() override;
};

}  // namespace game
