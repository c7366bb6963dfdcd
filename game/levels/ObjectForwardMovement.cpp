/*
 * Pushes a node along its own z axis from an endless routine, one step per frame, skipping steps
 * while a hold condition applies.
 */
#include "levels/ObjectForwardMovement.h"

#include "core/GameStateController.h"
#include "engine/Node.h"
#include "engine/Time.h"

namespace game {

void ObjectForwardMovement::DeclareFields(engine::Fields& f) {
    f("objectTR", objectTR).Required();
    f("moveSpeed", moveSpeed);
    f("autoInit", autoInit);
}

void ObjectForwardMovement::OnStart() {
    if (autoInit) InitMovement();
}

void ObjectForwardMovement::InitMovement() {
    StartRoutine(Move());
}

engine::Routine ObjectForwardMovement::Move() {
    for (;;) {
        MoveStep();
        co_await engine::Wait::NextFrame();
    }
}

void ObjectForwardMovement::MoveStep() {
    if (time().TimeScale() <= 0) return;
    // Only movers started from outside heed the end of the level; without a controller instance
    // they go on moving.
    if (!autoInit) {
        const GameStateController* hub = GameStateController::GameStateControllerInstance.Get();
        if (hub && hub->isGameEnd) return;
    }
    objectTR->Translate({0, 0, moveSpeed}, engine::Space::Self);
}

}  // namespace game
