#pragma once
// Turns its node while the finger drags (about Y for a horizontal drag, about Z for a
// vertical one, both against the drag) and lets it spring back to rest once the finger lifts.

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class FingerRotation : public engine::Component {
    GUNWALE_COMPONENT(FingerRotation)

    void DeclareFields(engine::Fields& f) override;

protected:
    void OnPhysicsStep() override { Movement(); }

private:
    void Movement();

    float rotationSpeed = 0;  // degrees per unit of drag
    float lerpTime = 0;       // share of the way to the wanted rotation per step
    engine::Vec3 rot{0, 0, 0};
};

}  // namespace game
