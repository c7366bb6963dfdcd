#pragma once
// Moves an object along its own forward axis by a fixed distance every frame. The step is per
// frame, not per second: slow motion does not slow it, a paused game (time scale 0) stops it.

#include "engine/Component.h"
#include "engine/Routine.h"

namespace game {

class ObjectForwardMovement : public engine::Component {
    GUNWALE_COMPONENT(ObjectForwardMovement)

    void DeclareFields(engine::Fields& f) override;

    // Starts one more mover routine; the level's sea starts each piece's once.
    void InitMovement();

protected:
    void OnStart() override;

private:
    engine::Routine Move();
    void MoveStep();

    engine::Handle<engine::Node> objectTR;
    float moveSpeed = 0;  // units per frame
    // Starts by itself and keeps moving after the level has ended.
    bool autoInit = false;
};

}  // namespace game
